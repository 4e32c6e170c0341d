/*
 * Lays a printed method report out on A4 pages and draws them. The constructor copies the printed
 * lines and splits them once into ranges of line indexes; one paint routine then draws a range
 * with its head and foot on whatever device it is given, so the PDF and the pictures show the same
 * pages. Foot lines play no part in the split and are read at drawing time, so they must be set
 * before an output is written.
 */
#include "apps/preview/MethodReportPages.h"

#include "apps/preview/PdfSubsetTags.h"
#include "host/framework/CGenericPrint.h"
#include "platform/system/AtomicFileWriter.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <utility>

namespace {

// The page in points (1/72 inch), A4.
constexpr double kPageWidth = 595.0;
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 56.0;
constexpr double kHeadBaseline = 56.0;
// With 56 lines to a page the last baseline is 86 + 55 * 12 = 746. Foot lines are stacked upwards
// from 791, 11 points apart, so four of them begin at 758 and still clear the report. Changing a
// pitch or LinesPerPage means doing this sum again.
constexpr double kFirstLineBaseline = 86.0;
constexpr double kLinePitch = 12.0;
constexpr double kFootBaseline = kPageHeight - 40.0;
constexpr double kTextPoints = 9.0;
constexpr double kHeadPoints = 10.0;
// The lines above the page number: a SHA-256 with its label fits the width in this size.
constexpr double kFootPoints = 8.0;
constexpr double kFootPitch = 11.0;
constexpr int kPdfDotsPerInch = 300;
// A heading this near the foot of a page goes to the next one, with its section.
constexpr std::size_t kKeepWithHeading = 4;

QFont ReportFont(double points, bool bold) {
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool IsUnderline(const std::string& line, std::size_t length) {
    return !line.empty() && line.size() == length && line.find_first_not_of('-') == std::string::npos;
}

} // namespace

MethodReportPages::MethodReportPages(const CGenericPrint& printed, std::string methodName)
    : m_methodName(std::move(methodName)) {
    for (const CString& line : printed.GetLines())
        m_lines.push_back(line.GetStdString());
    Paginate();
}

bool MethodReportPages::IsHeading(std::size_t line) const {
    return line + 1 < m_lines.size() && !m_lines[line].empty() &&
           IsUnderline(m_lines[line + 1], m_lines[line].size());
}

void MethodReportPages::Paginate() {
    std::size_t line = 0;
    while (line < m_lines.size()) {
        // No page but the first begins with blank lines.
        while (!m_pages.empty() && line < m_lines.size() && m_lines[line].empty())
            ++line;
        if (line == m_lines.size())
            break;
        Range page{line, line};
        while (page.end < m_lines.size() && page.end - page.begin < LinesPerPage) {
            // Lines still free on the page. With 53 lines placed, 3 are free and a heading is put
            // off to the next page; with 52 placed, 4 are free and it stays. A page takes at least
            // one line, so each pass of the outer loop moves on.
            const std::size_t left = page.begin + LinesPerPage - page.end;
            if (page.end > page.begin && IsHeading(page.end) && left < kKeepWithHeading)
                break;
            ++page.end;
        }
        m_pages.push_back(page);
        line = page.end;
    }
    // An empty report still gets one page with head and foot, so page 0 exists for the PDF and the
    // PNG.
    if (m_pages.empty())
        m_pages.push_back({0, 0});
}

std::vector<std::string> MethodReportPages::LinesOn(int page) const {
    if (page < 0 || page >= PageCount())
        return {};
    const Range& range = m_pages[static_cast<std::size_t>(page)];
    return {m_lines.begin() + static_cast<std::ptrdiff_t>(range.begin),
            m_lines.begin() + static_cast<std::ptrdiff_t>(range.end)};
}

void MethodReportPages::Paint(QPainter& painter, int page) const {
    if (page < 0 || page >= PageCount())
        return;
    painter.save();
    // Drawn in points whatever the device's resolution; fonts are sized for it.
    const double scale = painter.device()->width() / kPageWidth;
    const double dotsPerInch = painter.device()->logicalDpiY();
    const auto at = [scale](double x, double y) { return QPointF(x * scale, y * scale); };
    // The device turns a font of P points into P * dotsPerInch / 72 dots, while the drawing wants
    // P * scale. In a 110 dpi picture, 909 dots wide, scale is about 1.528 and 1.528 * 72 / 110 is
    // about 1, so 9 points stay 9.
    const auto sized = [scale, dotsPerInch](double points, bool bold) {
        return ReportFont(points * scale * 72.0 / dotsPerInch, bold);
    };
    painter.setPen(Qt::black);
    painter.setFont(sized(kHeadPoints, true));
    painter.drawText(at(kMargin, kHeadBaseline), QString::fromStdString(m_methodName));
    painter.setPen(QPen(Qt::black, 0.5 * scale));
    painter.drawLine(at(kMargin, kHeadBaseline + 6.0), at(kPageWidth - kMargin, kHeadBaseline + 6.0));

    const Range& range = m_pages[static_cast<std::size_t>(page)];
    double baseline = kFirstLineBaseline;
    for (std::size_t line = range.begin; line < range.end; ++line, baseline += kLinePitch) {
        const bool heading = IsHeading(line) || (line > 0 && IsHeading(line - 1));
        painter.setFont(sized(kTextPoints, heading));
        painter.drawText(at(kMargin, baseline), QString::fromStdString(m_lines[line]));
    }
    painter.setFont(sized(kFootPoints, false));
    // Starts one pitch too high because the loop adds the pitch before it draws: with two lines it
    // starts at 802 - 33 = 769 and draws at 780 and 791.
    double footLine = kFootBaseline - kFootPitch * static_cast<double>(m_footLines.size() + 1);
    for (const std::string& line : m_footLines)
        painter.drawText(at(kMargin, footLine += kFootPitch), QString::fromStdString(line));
    painter.setFont(sized(kTextPoints, false));
    const QString foot = QString("Page %1 of %2").arg(page + 1).arg(PageCount());
    // Measured in device dots and turned back into points, since at() scales it again.
    const double footWidth = painter.fontMetrics().horizontalAdvance(foot) / scale;
    painter.drawText(at(kPageWidth - kMargin - footWidth, kFootBaseline), foot);
    painter.restore();
}

bool MethodReportPages::WritePdf(const std::string& path, std::string& error) const {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Paint takes the device's width for the full page and leaves its own margins, so the
        // writer must add none.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(QString::fromStdString(m_methodName));
        writer.setCreator("Orvantis");
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "the report could not be laid out as a PDF";
            return false;
        }
        for (int page = 0; page < PageCount(); ++page) {
            // Beginning the painter has already opened the first page.
            if (page > 0)
                writer.newPage();
            Paint(painter, page);
        }
        painter.end();
    }
    // Read only after the painter has ended and the writer and buffer are gone, so that the
    // document is complete. If tagging fails, nothing is written to the path.
    std::string pdf = bytes.toStdString();
    return PdfSubsetTags::Apply(pdf, error) && AtomicFileWriter::Write(path, pdf, error);
}

QImage MethodReportPages::PageImage(int page, int dotsPerInch) const {
    QImage image(qRound(kPageWidth * dotsPerInch / 72.0), qRound(kPageHeight * dotsPerInch / 72.0),
                 QImage::Format_RGB32);
    // An image keeps its resolution in dots per metre; 110 dpi gives 4331. Paint sizes its fonts
    // by it, so it is set before the painter begins.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds undefined pixels, and Paint draws no background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Paint(painter, page);
    return image;
}

bool MethodReportPages::WriteFirstPagePng(const std::string& path, int dotsPerInch,
                                          std::string& error) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!PageImage(0, dotsPerInch).save(&buffer, "PNG")) {
        error = "the picture of the report could not be made";
        return false;
    }
    return AtomicFileWriter::Write(path, bytes.toStdString(), error);
}
