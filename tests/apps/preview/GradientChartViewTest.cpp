// The chart of a method's planned run: its curves, its event markers and its picture.

#include "apps/preview/GradientChartView.h"

#include "PreviewMethods.h"
#include "apps/preview/GradientPreview.h"
#include "host/method/CCorvanMirelExternalEventTable.h"
#include "tests/support/TemporaryFolder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace PreviewMethods;

// Each method is shown in a fresh view and compared with a preview of the same method. Solvent C
// and the auxiliary flow get a curve just in the cases that use them.
TEST(GradientChartViewTest, DrawsTheCurvesTheMethodUsesAndAMarkerPerEventTime) {
    struct Case {
        const char* name;
        CorvanMirelMethod method;
        QStringList curves;
    };
    CorvanMirelMethod withEvents = AuxiliaryPump();
    // The events go in before the method is copied into the table of cases below.
    withEvents.eventTable->AddTableEntry({0.5f, EventSwitch1, ActionOn, 0.0f});
    withEvents.eventTable->AddTableEntry({1.0f, EventStreamSelect, ActionStreamPosition2, 0.0f});
    const Case cases[] = {
        {"binary", BinaryGradient(), {"%A", "%B", "Flow"}},
        {"ternary", FlowStep(), {"%A", "%B", "%C", "Flow"}},
        {"auxiliary", withEvents, {"%A", "%B", "Flow", "Auxiliary flow"}},
    };
    for (const Case& c : cases) {
        const GradientPreview preview{MethodProgram(c.method)};
        GradientChartView view;
        view.ShowPreview(preview, c.name);
        // QStringList compares element by element, so the order of the curves is checked as well
        // as their names.
        EXPECT_EQ(view.CurveNames(), c.curves) << c.name;
        QStringList markers;
        // The expected texts come from the preview itself; this test checks that the view passes
        // them on unchanged and in order, while their wording is checked with the preview.
        for (const GradientPreview::Marker& marker : preview.Markers())
            markers << QString::fromStdString(marker.label);
        EXPECT_EQ(view.MarkerTexts(), markers) << c.name;
        EXPECT_TRUE(view.Heading().startsWith(c.name)) << view.Heading().toStdString();
    }
}

// The first method has a %C curve and a marker that the second lacks, so anything left over from
// the first would show. A problem must then clear the curves too and put its reason in the
// heading.
TEST(GradientChartViewTest, ShowingAnotherMethodReplacesTheCurvesAndMarkers) {
    CorvanMirelMethod withEvents = FlowStep();
    withEvents.eventTable->AddTableEntry({0.5f, EventSwitch1, ActionOn, 0.0f});
    GradientChartView view;
    view.ShowPreview(GradientPreview(MethodProgram(withEvents)), "first");
    view.ShowPreview(GradientPreview(MethodProgram(BinaryGradient())), "second");
    EXPECT_EQ(view.CurveNames(), QStringList({"%A", "%B", "Flow"}));
    EXPECT_TRUE(view.MarkerTexts().isEmpty());
    view.ShowProblem("third", "the method file could not be read");
    EXPECT_EQ(view.Heading(), "third: the method file could not be read");
    EXPECT_TRUE(view.CurveNames().isEmpty());
}

TEST(GradientChartViewTest, WritesThePictureAtItsSize) {
    TemporaryFolder folder;
    GradientChartView view;
    view.ShowPreview(GradientPreview(MethodProgram(AuxiliaryPump())), "auxiliary");
    std::string error;
    ASSERT_TRUE(view.WritePng(folder.File("chart.png"), error)) << error;
    const QImage picture(QString::fromStdString(folder.File("chart.png")));
    ASSERT_FALSE(picture.isNull());
    // Checked on the file read back, so the size is that of the written picture and not of the
    // widget.
    EXPECT_EQ(picture.size(), QSize(GradientChartView::PictureWidth, GradientChartView::PictureHeight));
    // The folder "missing" was not created, so the write must fail and the error must name the
    // path.
    EXPECT_FALSE(view.WritePng(folder.File("missing/chart.png"), error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

} // namespace
