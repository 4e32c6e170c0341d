// The status view's solvent page shown through the presentation: its lamps appear in the colours the
// reported record asks for, read back from the pixels of the lamps' widgets.

#include "config/ConfigurationStore.h"
#include "display/QtPresentation.h"
#include "host/controls/IndicatorLampControl.h"
#include "platform/controls/StandardControl.h"
#include "platform/testing/TestSession.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "status/CCorvanMirelSolventStatusPage.h"
#include "tests/module/StartedModule.h"
#include "tests/status/StatusViewHost.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Reports a status record to a hosted status view and compares the drawn pixels of one lamp with
// the colour the case expects. Each case passes through Show, which hands over the record and then
// synchronizes the presentation, and LampPixels, which grabs the lamp's widget and returns its
// inner pixels. The order matters: pixels read before the synchronize call could still show the
// previous record. Session, module, presentation and host are shared by the cases of the test, so
// a lamp is also seen changing from one record to the next.
class StatusPagePixelsTest : public ::testing::Test {
protected:
    StatusPagePixelsTest() {
        // The host already exists here, made by its member initializer. The view is opened last,
        // when the presentation is in place.
        presentation =
            std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
        host->Open(2);
    }
    ~StatusPagePixelsTest() override {
        // The host goes while the presentation still exists, and both go before the session they
        // were built on.
        host.reset();
        presentation.reset();
    }

    void Show(const CCorvanMirelStatus& record) {
        host->Report(record);
        presentation->Synchronize();
    }

    // The colours of the lamp's square inside its edge, as the widget shows them; empty when the lamp
    // has no widget.
    std::vector<QColor> LampPixels(UINT id) const {
        const HWND lamp =
            host->PageAt<CCorvanMirelSolventStatusPage>(0).GetDlgItem(static_cast<int>(id))->GetSafeHwnd();
        QWidget* widget = presentation->WidgetOf(lamp);
        if (widget == nullptr)
            return {};
        CRect square = ControlBehaviour<IndicatorLampControl>(lamp)->LampRect();
        // Takes two pixels off each side: a 13 by 13 square leaves 9 by 9.
        square.DeflateRect(2, 2);
        const QImage image = widget->grab().toImage();
        std::vector<QColor> pixels;
        for (int y = square.top; y < square.bottom; ++y) {
            for (int x = square.left; x < square.right; ++x)
                pixels.push_back(image.pixelColor(x, y));
        }
        return pixels;
    }

    TestSession session;
    StartedModule module;
    std::unique_ptr<QtPresentation> presentation;
    std::unique_ptr<StatusViewHost> host = std::make_unique<StatusViewHost>(session);
};

TEST_F(StatusPagePixelsTest, LampsShowTheRecordsStatesInTheirColours) {
    const QColor green(0, 255, 0);
    const QColor grey(128, 128, 128);
    const struct {
        const char* what;
        int pumpOn;
        UINT lamp;
        QColor expected;
    } cases[] = {
        {"pump on: Pump On lit green", 1, IDC_SOLVENT_PUMP_ON_LAMP, green},
        {"notReady 0: Ready unlit grey", 1, IDC_SOLVENT_READY_LAMP, grey},
        {"pump off: Pump On unlit grey", 0, IDC_SOLVENT_PUMP_ON_LAMP, grey},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        CCorvanMirelStatus record;
        record.pumpOn = row.pumpOn;
        record.notReady = 0;
        Show(record);
        const std::vector<QColor> pixels = LampPixels(row.lamp);
        // Without this check a lamp with no widget would pass, as the loop below would compare
        // nothing.
        ASSERT_FALSE(pixels.empty());
        for (const QColor& pixel : pixels)
            ASSERT_EQ(pixel.name().toStdString(), row.expected.name().toStdString());
    }
}

} // namespace
