#pragma once
// The live trend as a person sees it: the pump's pressure and flow above, the solvents' shares below,
// against the run time, the injection and the timed events as dashed lines with their names, and
// buttons that export the run as CSV, PNG or mzML. It draws only when Redraw is called (the pacer does,
// a few times a second), and then appends only what came since, in the decimator's buckets.

#include "apps/orvantis/trend/TrendDecimator.h"

#include <QList>
#include <QPointF>
#include <QWidget>
#include <array>
#include <string>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;
class QXYSeries;
struct TrendMarker;
class TrendRecorder;

class TrendWindow : public QWidget {
public:
    explicit TrendWindow(const TrendRecorder& recorder, QWidget* parent = nullptr);

    void Redraw();
    // The window as a picture, written atomically.
    bool WritePng(const std::string& path, std::string& error);
    // What the status line says, for tests and the demo's log.
    QString StatusText() const;
    // The points drawn of one trace now (flow in µl/min).
    QList<QPointF> DrawnPoints(TrendTrace trace) const;

private:
    // A series takes its points whole (one signal); appending point by point costs a chart update each.
    struct Trace {
        TrendTrace trace;
        QLineSeries* series;
        QList<QPointF> points;
    };
    struct Plot {
        QChart* chart;
        QChartView* view;
        QValueAxis* time;
    };

    Plot MakePlot(const QString& title);
    QLineSeries* AddTrace(Plot& plot, const QString& name, QValueAxis* axis);
    void AppendNewPoints();
    void RestartTraces();
    void FitAxes();
    void RedrawMarkers();
    void AddMarker(Plot& plot, QValueAxis* axis, const TrendMarker& marker, bool named);
    static void AddMarkerSeries(Plot& plot, QValueAxis* axis, QXYSeries* series);
    void ExportAs(const QString& kind);

    const TrendRecorder& m_recorder;
    TrendDecimator m_decimator;
    Plot m_pump{};
    Plot m_solvents{};
    QValueAxis* m_pressureAxis = nullptr;
    QValueAxis* m_flowAxis = nullptr;
    QValueAxis* m_percentAxis = nullptr;
    std::array<Trace, 5> m_traces{};
    QLabel* m_status = nullptr;
    int m_drawnRun = -1;
    std::size_t m_drawnStride = 1;
    std::size_t m_drawnSamples = 0;
    static constexpr std::size_t kNoMarkersDrawn = static_cast<std::size_t>(-1);
    std::size_t m_drawnMarkers = kNoMarkersDrawn;
    double m_drawnMarkerTop = 0.0;
    float m_highestPressure = 0.0f;
    float m_highestFlow = 0.0f;
};
