// The report's subset fonts named with their tag in /BaseFont as in their descriptors, and the file's
// cross-references still pointing at its objects.

#include "apps/preview/PdfSubsetTags.h"

#include "PreviewMethods.h"
#include "apps/preview/MethodReportPages.h"
#include "host/framework/CGenericPrint.h"
#include "tests/apps/preview/PdfText.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Prints a small one-step gradient method, writes it as a PDF and returns the raw bytes, which the
// first two tests inspect without calling the tagging themselves: the report writer is expected to
// have done it. One test compares the font names found by pattern search, the other follows the
// cross-reference table to each object. The remaining tests need no report and give PdfSubsetTags
// short texts and names directly.
std::string ReportPdf() {
    CGenericPrint printer;
    PreviewMethods::Method(10.0f, {0, 5, 0, 10}, {{1.0f, 50.0f, 0.0f, 10.0f}}, 1.0f, {}).Print(&printer);
    TemporaryFolder folder;
    const std::string path = folder.File("report.pdf");
    std::string error;
    EXPECT_TRUE(MethodReportPages(printer, "Tagged.met").WritePdf(path, error)) << error;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Returns the names in file order, duplicates included. The key becomes part of a regular
// expression, so it must not contain special characters.
std::vector<std::string> NamesAfter(const std::string& pdf, const std::string& key) {
    std::vector<std::string> names;
    const std::regex name(key + " /([^\\s/<>\\[\\]()%]+)");
    // A name ends at white space or a PDF delimiter: "/BaseFont /QXAAAA+DejaVuSansMono /Subtype"
    // yields "QXAAAA+DejaVuSansMono".
    for (auto match = std::sregex_iterator(pdf.begin(), pdf.end(), name); match != std::sregex_iterator();
         ++match)
        names.push_back((*match)[1]);
    return names;
}

TEST(PdfSubsetTags, EveryBaseFontCarriesItsDescriptorsSubsetTag) {
    const std::string pdf = ReportPdf();
    const std::vector<std::string> fontNames = NamesAfter(pdf, "/FontName");
    const std::vector<std::string> baseFonts = NamesAfter(pdf, "/BaseFont");
    // Without a single font the loop below would pass without checking anything.
    ASSERT_FALSE(baseFonts.empty());
    const std::set<std::string> described(fontNames.begin(), fontNames.end());
    for (const std::string& name : baseFonts) {
        EXPECT_TRUE(PdfSubsetTags::IsTagged(name)) << name;
        EXPECT_TRUE(described.contains(name)) << name << " is the name of a font descriptor";
    }
    std::string error;
    EXPECT_TRUE(PdfText::Read(pdf, error)) << error;
}

TEST(PdfSubsetTags, TheCrossReferencesPointAtTheirObjectsAfterTagging) {
    const std::string pdf = ReportPdf();
    const std::size_t startxref = pdf.rfind("startxref");
    ASSERT_NE(startxref, std::string::npos);
    // Skips the nine letters of "startxref"; stoul passes over the line break and stops after the
    // digits.
    const std::size_t xref = std::stoul(pdf.substr(startxref + 9));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::istringstream table(pdf.substr(xref + 5));
    std::size_t first = 0;
    std::size_t count = 0;
    // The table's header gives the first object number and the count: "0 12" covers objects 0 to
    // 11.
    table >> first >> count;
    // Object 0 is the head of the free list, so a table with one entry would list no real object.
    ASSERT_GT(count, 1u);
    for (std::size_t object = first; object < first + count; ++object) {
        std::string offset, generation, kind;
        table >> offset >> generation >> kind;
        // Entries marked "f" are free and point at no object.
        if (kind != "n")
            continue;
        const std::string expected = std::to_string(object) + " 0 obj";
        // The offset is padded with zeros but read as decimal, so "0000000015" means byte 15,
        // where the object's own header must begin.
        EXPECT_EQ(pdf.substr(std::stoul(offset), expected.size()), expected) << "object " << object;
    }
}

TEST(PdfSubsetTags, AFileNotLaidOutAsTheWriterLaysItOutIsLeftAsItIs) {
    // In turn: nothing at all, no cross-reference, an offset beyond the end, and a table that
    // claims far more entries than it has. The 9 in the last is the length of "%PDF-1.4" and its
    // line break, so it does lead to "xref".
    const std::string cases[] = {
        "",
        "%PDF-1.4\n1 0 obj\n<< /BaseFont /AB >>\nendobj\n%%EOF\n",
        "%PDF-1.4\nstartxref\n999999\n%%EOF\n",
        "%PDF-1.4\nxref\n0 99999999\ntrailer\nstartxref\n9\n%%EOF\n",
    };
    for (const std::string& text : cases) {
        // Apply works on the string in place, so it gets a copy to compare with the original.
        std::string pdf = text;
        std::string error;
        EXPECT_FALSE(PdfSubsetTags::Apply(pdf, error)) << text;
        EXPECT_EQ(pdf, text);
        EXPECT_FALSE(error.empty());
    }
}

TEST(PdfSubsetTags, ATagIsSixCapitalsAndAPlus) {
    // Each refused name breaks one rule: no tag, five letters, small letters, nothing after the
    // plus, a hyphen for the plus.
    for (const auto& [name, tagged] :
         std::vector<std::pair<std::string, bool>>{{"QXAAAA+DejaVuSansMono", true},
                                                   {"DejaVuSansMono", false},
                                                   {"QXAAA+Mono", false},
                                                   {"qxaaaa+Mono", false},
                                                   {"QXAAAA+", false},
                                                   {"QXAAAA-Mono", false}})
        EXPECT_EQ(PdfSubsetTags::IsTagged(name), tagged) << name;
}

} // namespace
