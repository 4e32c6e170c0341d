/*
 * Builds a new QChart for each preview or problem and swaps it in, so nothing drawn before carries
 * over. ShowPreview adds the axes, fills the curves and ties them to the time axis and one value
 * axis, then adds the markers and places their texts. m_markers holds bare pointers to items the
 * current chart owns, so it is emptied before that chart is deleted; CurveNames also uses it to
 * tell marker lines from curves. WritePng takes its picture from the widget itself.
 */
#include "apps/preview/GradientChartView.h"

#include "apps/preview/GradientPreview.h"
#include "platform/system/AtomicFileWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// Least lengths of the time and flow axes: a run of 0 minutes or a flow of 0 would otherwise give
// an axis without length.
constexpr double kMinimumRunMinutes = 1.0;
constexpr float kMinimumFlowAxis = 1.0f;

// The chart takes ownership of the series; the pointer returned serves for filling it and for
// Attach, without which it has no axes.
QLineSeries* Curve(QChart& chart, const QString& name, const QColor& colour, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2.0, style));
    chart.addSeries(series);
    return series;
}

// The series and both axes must be in the chart by now, which Curve and Axis see to.
void Attach(QAbstractSeries* series, QAbstractAxis* time, QAbstractAxis* value) {
    series->attachAxis(time);
    series->attachAxis(value);
}

QValueAxis* Axis(QChart& chart, const QString& title, double high, Qt::Alignment where) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0.0, high);
    axis->setLabelFormat("%g");
    chart.addAxis(axis, where);
    return axis;
}

} // namespace

GradientChartView::GradientChartView(QWidget* parent)
    : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    resize(PictureWidth, PictureHeight);
}

GradientChartView::~GradientChartView() = default;

QChart* GradientChartView::Replace(const QString& title) {
    m_markers.clear();
    QChart* old = chart();
    auto* made = new QChart;
    made->setTitle(title);
    setChart(made);
    // The view gives up the chart it had without deleting it.
    delete old;
    return made;
}

void GradientChartView::ShowPreview(const GradientPreview& preview, const QString& methodName) {
    QChart* chart =
        Replace(QString("%1 (run time %2 min)").arg(methodName).arg(preview.RunMinutes(), 0, 'f', 2));
    QValueAxis* time =
        Axis(*chart, "Time (min)", std::max(kMinimumRunMinutes, preview.RunMinutes()), Qt::AlignBottom);
    // Widens the range to round tick values, so the axis may go on past the end of the run.
    time->applyNiceNumbers();
    // Added before the flow axis because AddMarkers takes the first vertical axis as the percent
    // one.
    QValueAxis* percent = Axis(*chart, "Composition (%)", 100.0, Qt::AlignLeft);
    // Leaves a tenth free above the highest flow: 500 gives about 550 and 0 gives 1, before the
    // rounding to nice numbers.
    const float highestFlow = std::max(kMinimumFlowAxis, preview.HighestFlow() * 1.1f);
    QValueAxis* flow = Axis(*chart, "Flow (\u00b5l/min)", highestFlow, Qt::AlignRight);
    flow->applyNiceNumbers();

    QLineSeries* a = Curve(*chart, "%A", QColor(0x1f, 0x5f, 0xbf), Qt::SolidLine);
    QLineSeries* b = Curve(*chart, "%B", QColor(0xd0, 0x55, 0x10), Qt::SolidLine);
    // Null when the method uses no C, so that the legend gets no entry for an empty curve; the
    // loops below skip it.
    QLineSeries* c =
        preview.UsesSolventC() ? Curve(*chart, "%C", QColor(0x2a, 0x8a, 0x3a), Qt::SolidLine) : nullptr;
    for (const GradientPreview::Composition& point : preview.CompositionCourse()) {
        a->append(point.minutes, point.percentA);
        b->append(point.minutes, point.percentB);
        if (c != nullptr)
            c->append(point.minutes, point.percentC);
    }
    for (QLineSeries* series : {a, b, c})
        if (series != nullptr)
            Attach(series, time, percent);

    QLineSeries* pump = Curve(*chart, "Flow", Qt::black, Qt::SolidLine);
    for (const GradientPreview::Flow& point : preview.FlowCourse())
        pump->append(point.minutes, point.flow);
    Attach(pump, time, flow);
    if (preview.UsesAuxiliaryPump()) {
        QLineSeries* auxiliary = Curve(*chart, "Auxiliary flow", Qt::darkGray, Qt::DashLine);
        for (const GradientPreview::Flow& point : preview.AuxiliaryFlowCourse())
            auxiliary->append(point.minutes, point.flow);
        Attach(auxiliary, time, flow);
    }
    AddMarkers(*chart, preview);
    // The texts are plain items that do not follow the axes, so they are placed again whenever the
    // layout moves the plot area, as after a resize. The connection ends with its chart, so
    // Replace leaves none behind.
    connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceMarkerTexts(); });
    PlaceMarkerTexts();
}

void GradientChartView::AddMarkers(QChart& chart, const GradientPreview& preview) {
    QAbstractAxis* time = chart.axes(Qt::Horizontal).first();
    QAbstractAxis* percent = chart.axes(Qt::Vertical).first();
    for (const GradientPreview::Marker& marker : preview.Markers()) {
        QLineSeries* line =
            Curve(chart, QString::fromStdString(marker.label), QColor(0x80, 0x30, 0x90), Qt::DashLine);
        // Overrides the pen of width 2 from Curve, so that markers look thinner than the curves.
        line->setPen(QPen(QColor(0x80, 0x30, 0x90), 1.0, Qt::DashLine));
        // Two points at the same time, at 0 and at 100 on the percent axis, draw a line over the
        // full height of the plot.
        line->append(marker.minutes, 0.0);
        line->append(marker.minutes, 100.0);
        Attach(line, time, percent);
        // A marker is a series like the curves and would get a legend entry too; its text beside
        // the line stands in for that.
        for (QLegendMarker* legend : chart.legend()->markers(line))
            legend->setVisible(false);
        auto* text = new QGraphicsSimpleTextItem(QString::fromStdString(marker.label), &chart);
        text->setBrush(QColor(0x80, 0x30, 0x90));
        text->setRotation(-90.0);
        m_markers.push_back({line, text});
    }
}

// Point 0 of a marker's line is its lower end, because AddMarkers appends that one first.
void GradientChartView::PlaceMarkerTexts() {
    QChart* shown = chart();
    for (const MarkerLabel& marker : m_markers) {
        // Up the line from just above the time axis, to its right.
        const QPointF foot = shown->mapToPosition(marker.line->at(0), marker.line);
        marker.text->setPos(foot.x() + 2.0, foot.y() - 4.0);
    }
}

void GradientChartView::ShowProblem(const QString& methodName, const QString& problem) {
    Replace(methodName.isEmpty() ? problem : methodName + ": " + problem);
}

QString GradientChartView::Heading() const {
    return chart()->title();
}

QStringList GradientChartView::CurveNames() const {
    QStringList names;
    for (QAbstractSeries* series : chart()->series()) {
        // Compared by pointer and not by name, since an event's label might equal a curve's name.
        const bool marker =
            std::ranges::any_of(m_markers, [series](const MarkerLabel& m) { return m.line == series; });
        if (!marker)
            names << series->name();
    }
    return names;
}

QStringList GradientChartView::MarkerTexts() const {
    QStringList texts;
    for (const MarkerLabel& marker : m_markers)
        texts << marker.text->text();
    return texts;
}

bool GradientChartView::WritePng(const std::string& path, std::string& error) {
    resize(PictureWidth, PictureHeight);
    // The chart lays itself out when the events of the resize are handled.
    QApplication::processEvents();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failure here leaves a file already at the path
    // untouched.
    if (!grab().save(&buffer, "PNG")) {
        error = "the picture could not be made";
        return false;
    }
    return AtomicFileWriter::Write(path, bytes.toStdString(), error);
}
