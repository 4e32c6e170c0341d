// The detector page's current state through the presentation: a state too long for its centred
// field is shown from its beginning, and the field's tooltip holds it whole.

#include "display/PlatformColours.h"
#include "display/PlatformFont.h"
#include "display/QtPresentation.h"
#include "platform/controls/ControlInput.h"
#include "platform/gdi/SystemColours.h"
#include "platform/testing/TestSession.h"
#include "resources/dialogs/DetectorStatusPageIds.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "tests/module/StartedModule.h"
#include "tests/status/StatusViewHost.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Serves both as the tab to click and as the page index passed to PageAt, so the page brought to
// the front is the one whose field is read.
constexpr int detectorTab = 2;

class DetectorStateFieldTest : public ::testing::Test {
protected:
    // The host's default member initializer has already run when this body starts, so the
    // presentation is created over a session that holds the host. The tab click and the dispatch
    // then bring up the detector page before a test reports its state.
    DetectorStateFieldTest() {
        presentation =
            std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
        host->Open(2);
        ControlInput::ClickTab(host->View().GetTabControl().GetSafeHwnd(), detectorTab);
        session.DispatchPending();
    }
    // The host goes while the presentation still exists, and the presentation goes before the
    // session it was built on, which is destroyed with the members.
    ~DetectorStateFieldTest() override {
        host.reset();
        presentation.reset();
    }

    // Sends the state in as a status record through the host, then synchronizes so the widget
    // carries it before being looked up. The result can be null, so callers assert on it first.
    QWidget* ShowState(const char* state) {
        CCorvanMirelStatus record;
        record.SetStatusInfo(state);
        host->Report(record);
        presentation->Synchronize();
        const CWnd& page = host->PageAt<CCorvanMirelPDAStatusPage>(detectorTab);
        return presentation->WidgetOf(page.GetDlgItem(IDC_PDA_CURRENT_STATE)->GetSafeHwnd());
    }

    // The first column from the left with a pixel darker than mid grey (the text's ink); -1 when none.
    static int FirstInkColumn(QWidget& field) {
        const QImage image = field.grab().toImage();
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 96)
                    return x;
            }
        }
        return -1;
    }

    // Whether the field's left end shows `beginning` as the field's colours and font draw it there.
    static bool ShowsAtItsLeft(QWidget& field, const QString& beginning) {
        // Both images use one pixel format, so the comparison at the end is about colours alone.
        const QImage shown = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(ToQColor(GetSysColor(COLOR_BTNFACE)));
        QPainter painter(&expected);
        painter.setFont(PlatformFont::DialogFont());
        painter.setPen(ToQColor(GetSysColor(COLOR_MENUTEXT)));
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignVCenter, beginning);
        // Only the strip as wide as the beginning is compared, so whatever text follows it in the
        // field has no effect.
        const int width = painter.fontMetrics().horizontalAdvance(beginning);
        painter.end();
        return shown.copy(0, 0, width, shown.height()) == expected.copy(0, 0, width, expected.height());
    }

    TestSession session;
    StartedModule module;
    std::unique_ptr<QtPresentation> presentation;
    std::unique_ptr<StatusViewHost> host = std::make_unique<StatusViewHost>(session);
};

TEST_F(DetectorStateFieldTest, ALongStateShowsItsBeginningAndIsTheTooltip) {
    const char* state = "Error: lamp ignition failed after three attempts, check the deuterium lamp and its "
                        "power supply before the next run";
    QWidget* field = ShowState(state);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(ShowsAtItsLeft(*field, "Error: lamp"));
    EXPECT_EQ(field->toolTip().toStdString(), state);
}

TEST_F(DetectorStateFieldTest, AShortStateStaysCentredWithoutTooltip) {
    QWidget* field = ShowState("Idle");
    ASSERT_NE(field, nullptr);
    // Text drawn from the left edge would have ink near column 0. In a field 120 pixels wide the
    // ink must start after column 40, and the -1 for a field without ink fails as well.
    EXPECT_GT(FirstInkColumn(*field), field->width() / 3);
    EXPECT_TRUE(field->toolTip().isEmpty());
}

} // namespace
