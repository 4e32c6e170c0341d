#pragma once
// A method's planned run drawn with Qt Charts: %A, %B (and %C when used) against the left axis, the
// pump's flow (and the auxiliary pump's when used) against the right one, and each timed event as a
// dashed line with its text. A method that cannot be shown leaves the chart empty, its reason as the
// title. The same view is the host's window and the viewer's picture.

#include <QChartView>
#include <QStringList>
#include <string>
#include <vector>

class GradientPreview;
class QGraphicsSimpleTextItem;
class QLineSeries;

class GradientChartView : public QChartView {
public:
    static constexpr int PictureWidth = 960;
    static constexpr int PictureHeight = 540;

    explicit GradientChartView(QWidget* parent = nullptr);
    ~GradientChartView() override;

    void ShowPreview(const GradientPreview& preview, const QString& methodName);
    void ShowProblem(const QString& methodName, const QString& problem);

    QString Heading() const;
    // The names of the drawn curves, in the legend's order.
    QStringList CurveNames() const;
    QStringList MarkerTexts() const;

    // The chart at PictureWidth by PictureHeight as a PNG; false with `error` when it cannot be written.
    bool WritePng(const std::string& path, std::string& error);

private:
    struct MarkerLabel {
        QLineSeries* line;
        QGraphicsSimpleTextItem* text;
    };

    QChart* Replace(const QString& title);
    void AddMarkers(QChart& chart, const GradientPreview& preview);
    void PlaceMarkerTexts();

    std::vector<MarkerLabel> m_markers;
};
