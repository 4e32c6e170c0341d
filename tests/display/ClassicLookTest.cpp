// The showcase dialog looks as a classic dialog does: a group box's frame line runs through the
// middle of its caption above the box's first row, the dialog, its group interiors and its labels
// share one background, and a label too small for its text offers the text as its tooltip.

#include "QtTestApplication.h"
#include "ShowcaseDialog.h"
#include "data/display_ids.h"
#include "display/PlatformColours.h"
#include "display/QtPresentation.h"
#include "platform/gdi/SystemColours.h"
#include "platform/testing/TestSession.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ClassicLookTest : public ::testing::Test {
protected:
    ClassicLookTest() {
        presentation =
            std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
        EXPECT_TRUE(dialog.Create(IDD_SHOWCASE));
        presentation->Synchronize();
    }
    ~ClassicLookTest() override {
        if (dialog.GetSafeHwnd() != nullptr)
            dialog.DestroyWindow();
        presentation.reset();
    }

    QWidget& DialogWidget() const { return *presentation->WidgetOf(dialog.GetSafeHwnd()); }
    QWidget& WidgetOf(int id) const { return *presentation->WidgetOf(dialog.Item(id)); }
    QGroupBox& ModeGroup() const { return *DialogWidget().findChild<QGroupBox*>(); }

    TestSession session;
    ShowcaseDialog dialog;
    std::unique_ptr<QtPresentation> presentation;
};

TEST_F(ClassicLookTest, GroupFrameLineRunsThroughTheMiddleOfItsCaptionAboveTheFirstRow) {
    QGroupBox& group = ModeGroup();
    const QImage image = group.grab().toImage();
    const QColor face = ToQColor(GetSysColor(COLOR_BTNFACE));
    // The frame's top line, seen left of the caption.
    int line = -1;
    for (int y = 0; y < image.height() && line < 0; ++y)
        line = image.pixelColor(2, y) != face ? y : -1;
    // The caption's ink, between the caption's start and the box's middle.
    int inkTop = image.height();
    int inkBottom = -1;
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = 8; x < image.width() / 2; ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    ASSERT_GE(line, 0);
    ASSERT_GE(inkBottom, 0);
    EXPECT_GT(line, inkTop + 1);
    EXPECT_LT(line, inkBottom - 1);
    EXPECT_LT(group.y() + line, WidgetOf(IDC_FIRST).y()) << "the first row crosses the frame line";
}

TEST_F(ClassicLookTest, DialogGroupInteriorAndLabelShareOneBackground) {
    const QImage image = DialogWidget().grab().toImage();
    const QColor face = ToQColor(GetSysColor(COLOR_BTNFACE));
    const QRect group = ModeGroup().geometry();
    const QRect label = WidgetOf(IDC_LABEL).geometry();
    const struct {
        const char* where;
        QPoint point;
    } cases[] = {
        {"the dialog", QPoint(DialogWidget().width() - 3, 3)},
        {"inside the group", QPoint(group.right() - 8, group.bottom() - 6)},
        {"the label beside its text", QPoint(label.right() - 2, label.center().y())},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.where);
        EXPECT_EQ(image.pixelColor(row.point).name().toStdString(), face.name().toStdString());
    }
}

TEST_F(ClassicLookTest, ALabelTooSmallForItsTextHasItAsTooltip) {
    const struct {
        const char* text;
        const char* tooltip;
    } cases[] = {
        {"Name:", ""},
        {"Name of the method's solvent reservoir", "Name of the method's solvent reservoir"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        dialog.SetDlgItemText(IDC_LABEL, row.text);
        presentation->Synchronize();
        EXPECT_EQ(WidgetOf(IDC_LABEL).toolTip().toStdString(), row.tooltip);
    }
}

// The darkest ink inside `area` of the widget as drawn, as a grey level.
int DarkestInk(QWidget& widget, QRect area) {
    const QImage image = widget.grab().toImage();
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

TEST_F(ClassicLookTest, DisabledCaptionsAreGreyYetReadableOnTheFace) {
    // Where each caption's ink lies: right of a check mark or radio dot, in the gap of a group's frame line.
    const auto rightOfTheMark = [](const QWidget& w) {
        return QRect(w.width() / 4, 0, w.width() / 2, w.height());
    };
    const struct {
        const char* what;
        int id;
        std::function<QRect(const QWidget&)> caption;
    } cases[] = {
        {"check box", IDC_HEATER, rightOfTheMark},
        {"radio button", IDC_FIRST, rightOfTheMark},
        {"static", IDC_LABEL, [](const QWidget& w) { return w.rect(); }},
        {"group box", IDC_MODE,
         [](const QWidget& w) {
             return QRect(8, 0, w.fontMetrics().horizontalAdvance("Mode"), w.fontMetrics().height());
         }},
    };
    const int grey = qGray(ToQColor(GetSysColor(COLOR_GRAYTEXT)).rgb());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        QWidget& widget = WidgetOf(row.id);
        EXPECT_LT(DarkestInk(widget, row.caption(widget)), 64) << "enabled: black ink";
        dialog.GetDlgItem(row.id)->EnableWindow(FALSE);
        presentation->Synchronize();
        ASSERT_FALSE(widget.isEnabled());
        const int disabled = DarkestInk(widget, row.caption(widget));
        EXPECT_LE(disabled, grey) << "too light to read on the face";
        EXPECT_GE(disabled, 64) << "drawn as if enabled";
    }
}

} // namespace
