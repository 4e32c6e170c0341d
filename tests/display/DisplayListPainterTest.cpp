// Replaying display lists: each kind of item lands on the pixels it names, in its colours.

#include "display/DisplayListPainter.h"

#include "QtTestApplication.h"
#include "platform/gdi/DisplayList.h"
#include "platform/resources/Bitmap.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The same white that Replay fills its image with, so a case expecting this colour says that the
// item left the pixel alone.
constexpr COLORREF kBackground = RGB(255, 255, 255);

// Paints the list on a white image of 40 by 30 pixels, so the points probed must lie within that
// size. The painter is ended before the image is returned.
QImage Replay(const DisplayList& list) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    DisplayListPainter::Paint(painter, list);
    painter.end();
    return image;
}

DisplayItem Item(DisplayItemKind kind, CRect rect, COLORREF colour, COLORREF second = 0) {
    DisplayItem item;
    item.kind = kind;
    item.rect = rect;
    item.colour = colour;
    item.secondColour = second;
    return item;
}

// One item and one pixel to probe after replaying it alone. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct PixelCase {
    const char* name;
    DisplayItem item;
    QPoint point;
    COLORREF expected;
};

// A line takes its geometry from its two end points; its rectangle stays empty.
DisplayItem Line(CPoint from, CPoint to, COLORREF colour) {
    DisplayItem item = Item(DisplayItemKind::Line, CRect(), colour);
    item.from = from;
    item.to = to;
    return item;
}

// A magenta 4 by 4 picture with one green pixel at (1, 1), placed unscaled at (10, 10). Image
// point (11, 11) therefore shows the green pixel, and (12, 12) shows picture pixel (2, 2), which
// is magenta unless that colour is transparent.
DisplayItem Picture(COLORREF transparent) {
    auto picture = std::make_shared<Bitmap>(4, 4, RGB(255, 0, 255));
    picture->SetPixel(1, 1, RGB(0, 128, 0));
    DisplayItem item = Item(DisplayItemKind::Picture, CRect(10, 10, 14, 14), 0);
    item.picture = picture;
    item.source = CRect(0, 0, 4, 4);
    item.transparentColour = transparent;
    return item;
}

class DisplayListPainterTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DisplayListPainterTest, PaintsThePixelsOfTheItem) {
    DisplayList list;
    list.Add(GetParam().item);
    const QColor pixel = Replay(list).pixelColor(GetParam().point);
    const COLORREF expected = GetParam().expected;
    // COLORREF and QRgb order their channels differently, so the colour is taken apart rather than
    // passed on as a number.
    EXPECT_EQ(pixel, QColor(GetRValue(expected), GetGValue(expected), GetBValue(expected)));
}

// Rectangles leave out their right and bottom edges: one from 5 to 15 paints columns 5 to 14, so
// 14 is the last edge pixel and 15 is background. Lines leave out their end point in the same way,
// so one from 2 to 30 stops at 29.
INSTANTIATE_TEST_SUITE_P(
    Items, DisplayListPainterTest,
    ::testing::Values(
        PixelCase{"fill",
                  Item(DisplayItemKind::FillRect, CRect(5, 5, 15, 15), RGB(0, 255, 0)),
                  {10, 10},
                  RGB(0, 255, 0)},
        PixelCase{"fill_excludes_right_edge",
                  Item(DisplayItemKind::FillRect, CRect(5, 5, 15, 15), RGB(0, 255, 0)),
                  {15, 10},
                  kBackground},
        PixelCase{"frame_edge",
                  Item(DisplayItemKind::FrameRect, CRect(5, 5, 15, 15), RGB(255, 0, 0)),
                  {14, 10},
                  RGB(255, 0, 0)},
        PixelCase{"frame_inside_untouched",
                  Item(DisplayItemKind::FrameRect, CRect(5, 5, 15, 15), RGB(255, 0, 0)),
                  {10, 10},
                  kBackground},
        PixelCase{"edge_top_left",
                  Item(DisplayItemKind::Edge3d, CRect(5, 5, 15, 15), RGB(0, 0, 255), RGB(9, 9, 9)),
                  {5, 10},
                  RGB(0, 0, 255)},
        PixelCase{"edge_bottom_right",
                  Item(DisplayItemKind::Edge3d, CRect(5, 5, 15, 15), RGB(0, 0, 255), RGB(9, 9, 9)),
                  {14, 10},
                  RGB(9, 9, 9)},
        PixelCase{"line", Line(CPoint(2, 20), CPoint(30, 20), RGB(0, 0, 0)), {10, 20}, RGB(0, 0, 0)},
        PixelCase{
            "line_end_excluded", Line(CPoint(2, 20), CPoint(30, 20), RGB(0, 0, 0)), {30, 20}, kBackground},
        PixelCase{"picture_pixel", Picture(RGB(255, 0, 255)), {11, 11}, RGB(0, 128, 0)},
        PixelCase{
            "picture_transparent_colour_left_undrawn", Picture(RGB(255, 0, 255)), {12, 12}, kBackground},
        PixelCase{"picture_without_transparency", Picture(RGB(1, 2, 3)), {12, 12}, RGB(255, 0, 255)}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

TEST(DisplayListTextTest, OpaqueTextFillsBehindItsGlyphsInTheBackgroundColour) {
    DisplayList list;
    DisplayItem text = Item(DisplayItemKind::Text, CRect(0, 0, 40, 30), 0);
    text.text = "MMMM";
    text.format = DT_SINGLELINE | DT_LEFT | DT_TOP;
    text.textColour = RGB(0, 0, 0);
    text.bkColour = RGB(255, 255, 0);
    text.bkMode = OPAQUE;
    list.Add(text);
    const QImage image = Replay(list);
    int yellow = 0;
    int black = 0;
    // Looks only at the top left corner, where left and top aligned text begins. The fill must
    // match exactly, while glyph pixels need only be dark, since smoothing can blend their edges.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 11; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            yellow += pixel == QColor(255, 255, 0) ? 1 : 0;
            black += pixel.lightness() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 0);
    EXPECT_GT(black, 0);
    // The item's rectangle covers the whole image, so a white far corner shows that the fill stays
    // behind the text and does not spread over the rectangle.
    EXPECT_EQ(image.pixelColor(39, 29), QColor(255, 255, 255));
}

} // namespace
