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

constexpr const char* kMarkerName = "marker";

// A tidy top for an axis holding values up to `highest`.
double NiceTop(double highest, double least) {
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
    return trace == TrendTrace::Flow ? 1000.0 : 1.0;
}

} // namespace

TrendWindow::TrendWindow(const TrendRecorder& recorder, QWidget* parent)
    : QWidget(parent)
    , recorder_(recorder) {
    setWindowTitle("Live Trend - Orvantis");
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    pump_ = MakePlot("Pump");
    solvents_ = MakePlot("Solvents");
    pressureAxis_ = new QValueAxis;
    pressureAxis_->setTitleText("Pressure (psi)");
    pressureAxis_->setLabelFormat("%.0f");
    pump_.chart->addAxis(pressureAxis_, Qt::AlignLeft);
    flowAxis_ = new QValueAxis;
    flowAxis_->setTitleText("Flow (\u00b5l/min)");
    pump_.chart->addAxis(flowAxis_, Qt::AlignRight);
    percentAxis_ = new QValueAxis;
    percentAxis_->setTitleText("Solvent (%)");
    percentAxis_->setRange(0.0, 100.0);
    percentAxis_->setLabelFormat("%.0f");
    solvents_.chart->addAxis(percentAxis_, Qt::AlignLeft);
    traces_ = {{
        {TrendTrace::Pressure, AddTrace(pump_, "Pressure", pressureAxis_), {}},
        {TrendTrace::Flow, AddTrace(pump_, "Flow", flowAxis_), {}},
        {TrendTrace::PercentA, AddTrace(solvents_, "A", percentAxis_), {}},
        {TrendTrace::PercentB, AddTrace(solvents_, "B", percentAxis_), {}},
        {TrendTrace::PercentC, AddTrace(solvents_, "C", percentAxis_), {}},
    }};
    layout->addWidget(pump_.view, 3);
    layout->addWidget(solvents_.view, 2);
    auto* bar = new QHBoxLayout;
    status_ = new QLabel;
    bar->addWidget(status_, 1);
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
    const std::size_t stride = decimator_.StrideFor(recorder_.Samples().size());
    if (recorder_.RunNumber() != drawnRun_ || stride != drawnStride_ ||
        recorder_.Samples().size() < drawnSamples_)
        RestartTraces();
    drawnRun_ = recorder_.RunNumber();
    drawnStride_ = stride;
    AppendNewPoints();
    FitAxes();
    RedrawMarkers();
    status_->setText(StatusText());
}

void TrendWindow::RestartTraces() {
    for (Trace& trace : traces_) {
        trace.points.clear();
        trace.series->clear();
    }
    drawnSamples_ = 0;
    drawnMarkers_ = kNoMarkersDrawn;
    highestPressure_ = 0.0f;
    highestFlow_ = 0.0f;
}

void TrendWindow::AppendNewPoints() {
    const std::vector<TrendSample>& samples = recorder_.Samples();
    const std::size_t end = TrendDecimator::DrawableEnd(samples.size(), drawnStride_);
    if (end <= drawnSamples_)
        return;
    std::vector<TrendPoint> points;
    for (Trace& trace : traces_) {
        points.clear();
        TrendDecimator::Append(samples, drawnSamples_, end, drawnStride_, trace.trace, points);
        AppendToQt(points, DisplayScale(trace.trace), trace.points);
        trace.series->replace(trace.points);
    }
    for (std::size_t at = drawnSamples_; at < end; ++at) {
        highestPressure_ = std::max(highestPressure_, samples[at].pressure);
        highestFlow_ = std::max(highestFlow_, samples[at].flow);
    }
    drawnSamples_ = end;
}

void TrendWindow::FitAxes() {
    const std::vector<TrendSample>& samples = recorder_.Samples();
    const double last = samples.empty() ? 0.0 : samples.back().minutes;
    const double timeTop = NiceTop(last, 1.0);
    pump_.time->setRange(0.0, timeTop);
    solvents_.time->setRange(0.0, timeTop);
    pressureAxis_->setRange(0.0, NiceTop(highestPressure_, 10.0));
    flowAxis_->setRange(0.0, NiceTop(highestFlow_ * 1000.0, 1.0));
}

void TrendWindow::RedrawMarkers() {
    const std::vector<TrendMarker>& markers = recorder_.Markers();
    const double top = pressureAxis_->max();
    if (markers.size() == drawnMarkers_ && top == drawnMarkerTop_)
        return;
    for (Plot* plot : {&pump_, &solvents_})
        for (QAbstractSeries* series : plot->chart->series())
            if (series->objectName() == kMarkerName) {
                plot->chart->removeSeries(series);
                delete series;
            }
    for (const TrendMarker& marker : markers) {
        AddMarker(pump_, pressureAxis_, marker, true);
        AddMarker(solvents_, percentAxis_, marker, false);
    }
    drawnMarkers_ = markers.size();
    drawnMarkerTop_ = top;
}

void TrendWindow::AddMarker(Plot& plot, QValueAxis* axis, const TrendMarker& marker, bool named) {
    const bool injection = marker.kind == TrendMarker::Kind::Injection;
    QPen pen(injection ? QColor(200, 0, 0) : QColor(90, 90, 90));
    pen.setStyle(Qt::DashLine);
    auto* line = new QLineSeries;
    line->setPen(pen);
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
    for (QLegendMarker* legend : plot.chart->legend()->markers(series))
        legend->setVisible(false);
}

QString TrendWindow::StatusText() const {
    if (recorder_.RunNumber() == 0)
        return "Waiting for a run";
    QString text = QString("Run %1: %2 reports, %3")
                       .arg(recorder_.RunNumber())
                       .arg(recorder_.Samples().size())
                       .arg(recorder_.IsRunUnderWay() ? "under way" : "finished");
    if (recorder_.NotKept() > 0)
        text += QString(", %1 beyond the limit not kept").arg(recorder_.NotKept());
    if (recorder_.Refused() > 0)
        text += QString(", %1 unreadable").arg(recorder_.Refused());
    return text;
}

QList<QPointF> TrendWindow::DrawnPoints(TrendTrace trace) const {
    for (const Trace& drawn : traces_)
        if (drawn.trace == trace)
            return drawn.series->points();
    return {};
}

bool TrendWindow::WritePng(const std::string& path, std::string& error) {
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
        QString::fromStdString(TrendExport::RunId(recorder_)) + "." + suffix, kind + " (*." + suffix + ")");
    if (path.isEmpty())
        return;
    std::string error;
    const std::string file = path.toStdString();
    const bool written = kind == "CSV"   ? TrendExport::WriteCsv(recorder_, file, error)
                         : kind == "PNG" ? WritePng(file, error)
                                         : TrendExport::WriteMzml(recorder_, file, error);
    if (!written)
        QMessageBox::warning(this, "Live Trend", QString::fromStdString(error));
}
