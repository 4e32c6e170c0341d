/*
 * Checks the drawing layer by what it records: each drawing call on a CDC adds an item to a
 * display list, and the tests read the items back instead of looking at pixels. Other tests cover
 * saved state, the lifetime of handles, the system colours and the conversion of dialog units.
 * GdiObjectTable is one shared instance, so the test that counts its objects compares with a
 * starting count.
 */
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/gdi/GdiObjectTable.h"
#include "platform/gdi/SystemColours.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceContext, TextCarriesTheStateItWasDrawnWith) {
    CDC dc;
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkColor(RGB(0, 0, 255));
    dc.SetBkMode(TRANSPARENT);
    CRect rect(1, 2, 101, 22);
    const int height = dc.DrawText("Pump On", &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    EXPECT_EQ(height, 13);
    const DisplayItem* text = dc.GetDisplayList().FindText("Pump On");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, CRect(1, 2, 101, 22));
    EXPECT_EQ(text->format, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(text->textColour, RGB(255, 0, 0));
    EXPECT_EQ(text->bkColour, RGB(0, 0, 255));
    EXPECT_EQ(text->bkMode, TRANSPARENT);
    EXPECT_EQ(text->font.face, "MS Sans Serif");
    // The size is given in tenths of a point: 80 is 8 points, and 8 * 96 / 72 = 10.67 rounds to 11
    // pixels at 96 dots per inch. The negative sign means character height, not cell height.
    EXPECT_EQ(text->font.height, -11);
}

TEST(DeviceContext, FillsFramesAndLinesInOrder) {
    CDC dc;
    CBrush brush(RGB(1, 2, 3));
    CPen pen(PS_SOLID, 2, RGB(9, 9, 9));
    const CRect area(0, 0, 10, 10);
    dc.FillSolidRect(&area, RGB(4, 5, 6));
    dc.FillRect(&area, &brush);
    dc.FrameRect(&area, &brush);
    dc.Draw3dRect(&area, RGB(255, 255, 255), RGB(128, 128, 128));
    dc.SelectObject(&pen);
    dc.MoveTo(1, 1);
    dc.LineTo(5, 1);

    const DisplayList& list = dc.GetDisplayList();
    // Seven calls leave five items: selecting the pen and moving the position draw nothing, but
    // they supply the line's width and its starting point.
    ASSERT_EQ(list.Size(), 5u);
    EXPECT_EQ(list[0].kind, DisplayItemKind::FillRect);
    EXPECT_EQ(list[0].colour, RGB(4, 5, 6));
    EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6)) << "a solid fill leaves its colour as the background";
    EXPECT_EQ(list[1].colour, RGB(1, 2, 3));
    EXPECT_EQ(list[2].kind, DisplayItemKind::FrameRect);
    EXPECT_EQ(list[3].kind, DisplayItemKind::Edge3d);
    EXPECT_EQ(list[3].secondColour, RGB(128, 128, 128));
    EXPECT_EQ(list[4].kind, DisplayItemKind::Line);
    EXPECT_EQ(list[4].from, CPoint(1, 1));
    EXPECT_EQ(list[4].to, CPoint(5, 1));
    EXPECT_EQ(list[4].penWidth, 2);
}

TEST(DeviceContext, MeasuresWithoutDrawing) {
    CDC dc;
    CRect rect(10, 10, 10, 10);
    // Two lines of 13 pixels make 26. The wider line, "longer", has six characters of 6 pixels, so
    // the rectangle grows to 10 + 36 = 46 on the right and 10 + 26 = 36 at the bottom.
    EXPECT_EQ(dc.DrawText("ab\nlonger", &rect, DT_CALCRECT), 26);
    EXPECT_EQ(rect, CRect(10, 10, 10 + 6 * 6, 36));
    EXPECT_TRUE(dc.GetDisplayList().IsEmpty());
}

TEST(DeviceContext, RestoresSavedState) {
    CDC dc;
    dc.SetTextColor(RGB(1, 1, 1));
    const int saved = dc.SaveDC();
    dc.SetTextColor(RGB(2, 2, 2));
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 1, 1));
    // -1 asks for the most recently saved state. Restoring the only one has used it up, so nothing
    // is left.
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DeviceContext, HandlesNameOnlyLiveContexts) {
    HDC handle = nullptr;
    {
        // The inner block ends the context's life while the handle value survives outside; looking
        // it up must then find nothing rather than a dead object.
        CDC dc;
        handle = dc.GetSafeHdc();
        EXPECT_EQ(CDC::FromHandle(handle), &dc);
    }
    EXPECT_EQ(CDC::FromHandle(handle), nullptr);
}

TEST(GdiObjects, BrushesAreReleasedWithTheirOwner) {
    const std::size_t before = GdiObjectTable::Instance().LiveCount();
    {
        CBrush brush;
        EXPECT_TRUE(brush.CreateSolidBrush(RGB(255, 255, 255)));
        // A brush that already holds an object refuses a second one and keeps its first colour, so
        // the live count rises by one, not two.
        EXPECT_FALSE(brush.CreateSolidBrush(RGB(0, 0, 0)));
        EXPECT_EQ(brush.GetColour(), RGB(255, 255, 255));
        EXPECT_EQ(GdiObjectTable::Instance().LiveCount(), before + 1);
    }
    EXPECT_EQ(GdiObjectTable::Instance().LiveCount(), before);
}

TEST(SystemColours, AreTheClassicGreyPalette) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_MENUTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GdiObjectTable::Instance().BrushColour(GetSysColorBrush(COLOR_BTNFACE)), RGB(192, 192, 192));
    // System brushes belong to the system and cannot be deleted by a caller; an index without a
    // colour has no brush.
    EXPECT_FALSE(GdiObjectTable::Instance().Delete(ToGdiObject(GetSysColorBrush(COLOR_BTNFACE))));
    EXPECT_EQ(GetSysColorBrush(99), nullptr);
}

TEST(DialogUnits, ConvertWithTheDialogFontsBaseUnits) {
    EXPECT_EQ(DialogUnits::ToPixelsX(4), 6);
    // Four horizontal units are 6 pixels and eight vertical ones 13, rounded to nearest: 7 * 6 / 4
    // = 10.5 gives 11, and 14 * 13 / 8 = 22.75 gives 23. A rectangle has each edge converted by
    // itself, so 57 becomes 85.5 and then 86.
    EXPECT_EQ(DialogUnits::ToPixelsX(7), 11);
    EXPECT_EQ(DialogUnits::ToPixelsY(8), 13);
    EXPECT_EQ(DialogUnits::ToPixelsY(14), 23);
    EXPECT_EQ(DialogUnits::ToPixels(CRect(7, 7, 57, 21)), CRect(11, 11, 86, 34));
}

} // namespace
