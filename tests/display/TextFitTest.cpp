// Texts laid out as the classic controls lay them out: broken at blanks only, and a centred text
// too wide for its room aligned from its beginning.

#include "display/TextFit.h"

#include "QtTestApplication.h"
#include "display/PlatformFont.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Measures texts in the dialog font and checks where they are broken and how they are aligned in a
// given room. The deciding widths are taken from the font's own metrics, so the cases do not
// depend on its pixel sizes. The first test covers line breaks, the second the alignment flags
// together with the answer whether the text fits.
TEST(TextFitTest, BreaksLinesAtBlanksOnly) {
    const QFontMetrics metrics(PlatformFont::DialogFont());
    // Wide enough up to the slash, where a break would be possible; the expected break is at the
    // blank before it.
    const int flowWidth = metrics.horizontalAdvance("Flow (ul/");
    const struct {
        const char* text;
        int width;
        const char* lines;
    } cases[] = {
        {"Flow (ul/min)", flowWidth, "Flow\n(ul/min)"}, {"Flow (ul/min)", 1000, "Flow (ul/min)"},
        {"Pressure (psi)", 1, "Pressure\n(psi)"},       {"  Indented", 1000, "  Indented"},
        {"One\nTwo three", 1000, "One\nTwo three"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TextFit::WrappedAtBlanks(metrics, row.width, row.text).toStdString(), row.lines);
    }
}

TEST(TextFitTest, ACentredTextTooWideStartsAtItsBeginning) {
    const QFontMetrics metrics(PlatformFont::DialogFont());
    // Exactly as wide as the beginning of the long text, which therefore cannot fit.
    const QRect room(0, 0, metrics.horizontalAdvance("Error: lamp"), 20);
    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const struct {
        const char* text;
        int flags;
        bool fits;
        int expected;
    } cases[] = {
        {"Error: lamp ignition failed", centred, false, Qt::AlignLeft | Qt::AlignVCenter},
        {"Idle", centred, true, centred},
        {"Error: lamp ignition failed", Qt::AlignRight | Qt::AlignVCenter, false,
         Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // Only horizontal centring gives way to left alignment; vertical centring and right
        // alignment stay, even when the text is too wide.
        EXPECT_EQ(TextFit::KeepingBeginning(metrics, room, row.flags, row.text), row.expected);
        EXPECT_EQ(TextFit::Fits(metrics, room, row.flags, row.text), row.fits);
    }
}

} // namespace
