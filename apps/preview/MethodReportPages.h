#pragma once
// A method's printed report laid out on A4 pages: the method's name at the head of each page, the
// report's lines in a fixed-pitch font so that its columns stay aligned (headings in bold), and the page
// number at the foot, with the lines that say what the printout is of. The same drawing makes the PDF and the
// pictures of its pages.

#include <QImage>
#include <string>
#include <vector>

class CGenericPrint;
class QPainter;

class MethodReportPages {
public:
    static constexpr int LinesPerPage = 56;

    // The lines printed, under the method's name.
    MethodReportPages(const CGenericPrint& printed, std::string methodName);

    // Lines at the foot of every page, above the page number: what the printout is of.
    void SetFootLines(std::vector<std::string> lines) { m_footLines = std::move(lines); }

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // The report's lines on a page, as printed.
    std::vector<std::string> LinesOn(int page) const;

    // Draws the page over the whole of the painter's device, which has the proportions of A4.
    void Paint(QPainter& painter, int page) const;
    // The whole report as a PDF; false with `error` when it cannot be written (the old file kept).
    bool WritePdf(const std::string& path, std::string& error) const;
    // A page drawn at `dotsPerInch`, white behind.
    QImage PageImage(int page, int dotsPerInch) const;
    // The first page as a PNG picture.
    bool WriteFirstPagePng(const std::string& path, int dotsPerInch, std::string& error) const;

private:
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    void Paginate();
    // A line underlined by the next.
    bool IsHeading(std::size_t line) const;

    std::vector<std::string> m_lines;
    std::string m_methodName;
    std::vector<std::string> m_footLines;
    std::vector<Range> m_pages;
};
