/*
 * Turns the recorder's samples and markers into two charts and keeps them in step with a growing
 * run. Redraw compares the run, the decimator's stride and the sample count with the m_drawn
 * fields, which remember what the charts hold, and starts over when the drawn points no longer
 * fit. It then appends points, fits the axes and places the markers, in that order, since each
 * step reads what the one before has set. The recorder is held by reference and only read, so it
 * must outlive the window.
 */
#include "apps/orvantis/trend/TrendWindow.h"

#include "apps/orvantis/trend/TrendExport.h"
#include "apps/orvantis/trend/TrendRecorder.h"
#include "platform/system/AtomicFileWriter.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// RedrawMarkers finds the marker series by this object name and deletes them, so no plotted trace
// may carry it.
constexpr const char* kMarkerName = "marker";

// A tidy top for an axis holding values up to `highest`.
double NiceTop(double highest, double least) {
    // A positive `least` also keeps zero out of the logarithm. Above it, the top gets a tenth of
    // headroom and is rounded up to the value's own power of ten: 2350 has the step 1000, 2585 /
    // 1000 rounds up to 3, and the axis ends at 3000.
    if (highest <= least)
        return least;
    const double step = std::pow(10.0, std::floor(std::log10(highest)));
    return std::ceil(highest * 1.1 / step) * step;
}

void AppendToQt(const std::vector<TrendPoint>& points, double scale, QList<QPointF>& list) {
    list.reserve(list.size() + static_cast<qsizetype>(points.size()));
    for (const TrendPoint& point : points)
        list.append(QPointF(point.minutes, point.value * scale));
}

// Flow is shown in µl/min, as the module's pages show it.
double DisplayScale(TrendTrace trace) {
    // 0.25 ml/min is drawn as 250. FitAxes applies the same factor to the flow axis by itself, so
    // the two must change together.
    return trace == TrendTrace::Flow ? 1000.0 : 1.0;
}

} // namespace

TrendWindow::TrendWindow(const TrendRecorder& recorder, QWidget* parent)
    : QWidget(parent)
    , m_recorder(recorder) {
    setWindowTitle("Live Trend - Orvantis");
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    m_pump = MakePlot("Pump");
    m_solvents = MakePlot("Solvents");
    m_pressureAxis = new QValueAxis;
    m_pressureAxis->setTitleText("Pressure (psi)");
    m_pressureAxis->setLabelFormat("%.0f");
    m_pump.chart->addAxis(m_pressureAxis, Qt::AlignLeft);
    m_flowAxis = new QValueAxis;
    m_flowAxis->setTitleText("Flow (\u00b5l/min)");
    m_pump.chart->addAxis(m_flowAxis, Qt::AlignRight);
    m_percentAxis = new QValueAxis;
    m_percentAxis->setTitleText("Solvent (%)");
    m_percentAxis->setRange(0.0, 100.0);
    m_percentAxis->setLabelFormat("%.0f");
    m_solvents.chart->addAxis(m_percentAxis, Qt::AlignLeft);
    // The axes are in their charts by now, which attachAxis in AddTrace needs. AuxFlow has no
    // trace here, so DrawnPoints answers it with an empty list.
    m_traces = {{
        {TrendTrace::Pressure, AddTrace(m_pump, "Pressure", m_pressureAxis), {}},
        {TrendTrace::Flow, AddTrace(m_pump, "Flow", m_flowAxis), {}},
        {TrendTrace::PercentA, AddTrace(m_solvents, "A", m_percentAxis), {}},
        {TrendTrace::PercentB, AddTrace(m_solvents, "B", m_percentAxis), {}},
        {TrendTrace::PercentC, AddTrace(m_solvents, "C", m_percentAxis), {}},
    }};
    layout->addWidget(m_pump.view, 3);
    layout->addWidget(m_solvents.view, 2);
    auto* bar = new QHBoxLayout;
    m_status = new QLabel;
    bar->addWidget(m_status, 1);
    for (const QString& kind : QStringList{"CSV", "PNG", "mzML"}) {
        auto* button = new QPushButton("Export " + kind + "...");
        connect(button, &QPushButton::clicked, this, [this, kind] { ExportAs(kind); });
        bar->addWidget(button);
    }
    layout->addLayout(bar);
    Redraw();
}

TrendWindow::Plot TrendWindow::MakePlot(const QString& title) {
    Plot plot;
    plot.chart = new QChart;
    plot.chart->setTitle(title);
    plot.chart->legend()->setAlignment(Qt::AlignTop);
    plot.time = new QValueAxis;
    plot.time->setTitleText("Run time (min)");
    plot.time->setRange(0.0, 1.0);
    plot.chart->addAxis(plot.time, Qt::AlignBottom);
    plot.view = new QChartView(plot.chart);
    plot.view->setRenderHint(QPainter::Antialiasing);
    return plot;
}

QLineSeries* TrendWindow::AddTrace(Plot& plot, const QString& name, QValueAxis* axis) {
    auto* series = new QLineSeries;
    series->setName(name);
    plot.chart->addSeries(series);
    series->attachAxis(plot.time);
    series->attachAxis(axis);
    return series;
}

void TrendWindow::Redraw() {
    const std::size_t stride = m_decimator.StrideFor(m_recorder.Samples().size());
    // A new stride changes the buckets of the whole run, so points drawn with the old one can't be
    // continued. Fewer samples than were drawn mean that the drawn ones are gone.
    if (m_recorder.RunNumber() != m_drawnRun || stride != m_drawnStride ||
        m_recorder.Samples().size() < m_drawnSamples)
        RestartTraces();
    m_drawnRun = m_recorder.RunNumber();
    m_drawnStride = stride;
    AppendNewPoints();
    FitAxes();
    RedrawMarkers();
    m_status->setText(StatusText());
}

void TrendWindow::RestartTraces() {
    for (Trace& trace : m_traces) {
        trace.points.clear();
        trace.series->clear();
    }
    m_drawnSamples = 0;
    // Zero would not do: a new run without markers would then match, and the last run's lines
    // could stay. This value equals no real marker count.
    m_drawnMarkers = kNoMarkersDrawn;
    m_highestPressure = 0.0f;
    m_highestFlow = 0.0f;
}

void TrendWindow::AppendNewPoints() {
    const std::vector<TrendSample>& samples = m_recorder.Samples();
    const std::size_t end = TrendDecimator::DrawableEnd(samples.size(), m_drawnStride);
    if (end <= m_drawnSamples)
        return;
    std::vector<TrendPoint> points;
    for (Trace& trace : m_traces) {
        points.clear();
        TrendDecimator::Append(samples, m_drawnSamples, end, m_drawnStride, trace.trace, points);
        AppendToQt(points, DisplayScale(trace.trace), trace.points);
        trace.series->replace(trace.points);
    }
    // The peaks come from each new sample, in the record's own units, and not from the decimated
    // points.
    for (std::size_t at = m_drawnSamples; at < end; ++at) {
        m_highestPressure = std::max(m_highestPressure, samples[at].pressure);
        m_highestFlow = std::max(m_highestFlow, samples[at].flow);
    }
    m_drawnSamples = end;
}

void TrendWindow::FitAxes() {
    const std::vector<TrendSample>& samples = m_recorder.Samples();
    const double last = samples.empty() ? 0.0 : samples.back().minutes;
    // Both charts get the same time range, so they can be read against each other. It reaches to
    // the last sample even when that one isn't drawn yet.
    const double timeTop = NiceTop(last, 1.0);
    m_pump.time->setRange(0.0, timeTop);
    m_solvents.time->setRange(0.0, timeTop);
    m_pressureAxis->setRange(0.0, NiceTop(m_highestPressure, 10.0));
    m_flowAxis->setRange(0.0, NiceTop(m_highestFlow * 1000.0, 1.0));
}

void TrendWindow::RedrawMarkers() {
    const std::vector<TrendMarker>& markers = m_recorder.Markers();
    const double top = m_pressureAxis->max();
    // Markers lie at data coordinates, so a longer time axis moves them by itself; only a new
    // count or a new pressure top calls for new lines. The solvent axis stays at 0 to 100.
    if (markers.size() == m_drawnMarkers && top == m_drawnMarkerTop)
        return;
    for (Plot* plot : {&m_pump, &m_solvents})
        for (QAbstractSeries* series : plot->chart->series())
            if (series->objectName() == kMarkerName) {
                // removeSeries hands the series back to the caller, who must delete it. The loop
                // runs over the list that series() returned by value, so removing doesn't disturb
                // it.
                plot->chart->removeSeries(series);
                delete series;
            }
    for (const TrendMarker& marker : markers) {
        AddMarker(m_pump, m_pressureAxis, marker, true);
        AddMarker(m_solvents, m_percentAxis, marker, false);
    }
    m_drawnMarkers = markers.size();
    m_drawnMarkerTop = top;
}

void TrendWindow::AddMarker(Plot& plot, QValueAxis* axis, const TrendMarker& marker, bool named) {
    QPen pen(marker.kind == TrendMarker::Kind::TimedEvent ? QColor(90, 90, 90) : QColor(200, 0, 0));
    pen.setStyle(Qt::DashLine);
    auto* line = new QLineSeries;
    line->setPen(pen);
    // The line spans the axis as it is now, which is why the axes are fitted first and the lines
    // are made anew when the pressure top changes.
    line->append(marker.minutes, axis->min());
    line->append(marker.minutes, axis->max());
    AddMarkerSeries(plot, axis, line);
    if (!named)
        return;
    // The name stands at the line's top, as the label of one invisible point.
    auto* label = new QScatterSeries;
    label->setMarkerSize(1.0);
    label->setPen(Qt::NoPen);
    label->setBrush(Qt::NoBrush);
    label->append(marker.minutes, axis->max());
    label->setPointLabelsFormat(QString::fromStdString(marker.label));
    label->setPointLabelsColor(pen.color());
    label->setPointLabelsClipping(false);
    label->setPointLabelsVisible(true);
    AddMarkerSeries(plot, axis, label);
}

void TrendWindow::AddMarkerSeries(Plot& plot, QValueAxis* axis, QXYSeries* series) {
    series->setObjectName(kMarkerName);
    plot.chart->addSeries(series);
    series->attachAxis(plot.time);
    series->attachAxis(axis);
    // The legend has entries for a series only once the chart holds it, so they are hidden here,
    // after addSeries.
    for (QLegendMarker* legend : plot.chart->legend()->markers(series))
        legend->setVisible(false);
}

QString TrendWindow::StatusText() const {
    if (m_recorder.RunNumber() == 0)
        return "Waiting for a run";
    const QString state = m_recorder.IsRunUnderWay() ? QString("under way")
                          : m_recorder.AbortCause().empty()
                              ? QString("finished")
                              : "aborted (" + QString::fromStdString(m_recorder.AbortCause()) + ")";
    QString text = QString("Run %1: %2 reports, %3")
                       .arg(m_recorder.RunNumber())
                       .arg(m_recorder.Samples().size())
                       .arg(state);
    if (m_recorder.NotKept() > 0)
        text += QString(", %1 beyond the limit not kept").arg(m_recorder.NotKept());
    if (m_recorder.Refused() > 0)
        text += QString(", %1 unreadable").arg(m_recorder.Refused());
    return text;
}

QList<QPointF> TrendWindow::DrawnPoints(TrendTrace trace) const {
    for (const Trace& drawn : m_traces)
        if (drawn.trace == trace)
            return drawn.series->points();
    return {};
}

bool TrendWindow::WritePng(const std::string& path, std::string& error) {
    // The picture is encoded in memory first, so a failed encoding never touches the file at
    // `path`.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!grab().save(&buffer, "PNG")) {
        error = "the trend could not be drawn as a picture";
        return false;
    }
    return AtomicFileWriter::Write(path, bytes.toStdString(), error);
}

void TrendWindow::ExportAs(const QString& kind) {
    const QString suffix = kind.toLower();
    const QString path = QFileDialog::getSaveFileName(
        this, "Export the run as " + kind,
        QString::fromStdString(TrendExport::RunId(m_recorder)) + "." + suffix, kind + " (*." + suffix + ")");
    if (path.isEmpty())
        return;
    std::string error;
    const std::string file = path.toStdString();
    // `kind` is one of the button names from the constructor; whatever isn't CSV or PNG is written
    // as mzML, so a further kind needs its own branch. CSV and mzML are given the recorder, not
    // the drawn points.
    const bool written = kind == "CSV"   ? TrendExport::WriteCsv(m_recorder, file, error)
                         : kind == "PNG" ? WritePng(file, error)
                                         : TrendExport::WriteMzml(m_recorder, file, error);
    if (!written)
        QMessageBox::warning(this, "Live Trend", QString::fromStdString(error));
}
