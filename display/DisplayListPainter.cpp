#include "display/DisplayListPainter.h"

#include "display/PlatformColours.h"
#include "display/PlatformFont.h"
#include "display/PlatformRect.h"
#include "display/TextFit.h"
#include "platform/gdi/DisplayList.h"
#include "platform/resources/Bitmap.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

namespace {

// DT_CENTER wins over DT_RIGHT when both are set. Vertical alignment counts only together with
// DT_SINGLELINE, as on the platform, so DT_VCENTER alone still draws from the top; word wrap is
// the reverse and counts only without it.
int TextAlignment(UINT format) {
    int flags = 0;
    if ((format & DT_CENTER) != 0)
        flags |= Qt::AlignHCenter;
    else if ((format & DT_RIGHT) != 0)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    if (singleLine && (format & DT_VCENTER) != 0)
        flags |= Qt::AlignVCenter;
    else if (singleLine && (format & DT_BOTTOM) != 0)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (!singleLine && (format & DT_WORDBREAK) != 0)
        flags |= Qt::TextWordWrap;
    if ((format & DT_EXPANDTABS) != 0)
        flags |= Qt::TextExpandTabs;
    // The platform treats & as a mnemonic prefix unless told otherwise, so the Qt flag is on by
    // default and DT_NOPREFIX takes it away.
    flags |= (format & DT_NOPREFIX) != 0 ? 0 : Qt::TextShowMnemonic;
    return flags;
}

Qt::PenStyle PenStyleOf(int penStyle) {
    switch (penStyle) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_NULL:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

int Step(int from, int to) {
    return to > from ? 1 : (to < from ? -1 : 0);
}

} // namespace

void DisplayListPainter::Paint(QPainter& painter, const DisplayList& list) {
    for (const DisplayItem& item : list.Items())
        PaintItem(painter, item);
}

void DisplayListPainter::PaintItem(QPainter& painter, const DisplayItem& item) {
    switch (item.kind) {
    case DisplayItemKind::FillRect:
        painter.fillRect(PlatformRect::ToQt(item.rect), ToQColor(item.colour));
        break;
    case DisplayItemKind::FrameRect:
        PaintFrame(painter, item);
        break;
    case DisplayItemKind::Edge3d:
        PaintEdge(painter, item);
        break;
    case DisplayItemKind::Text:
        PaintText(painter, item);
        break;
    case DisplayItemKind::Line:
        PaintLine(painter, item);
        break;
    case DisplayItemKind::Picture:
        PaintPicture(painter, item);
        break;
    }
}

QImage DisplayListPainter::ToImage(const Bitmap& picture, std::optional<COLORREF> transparent) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const COLORREF pixel = picture.Pixel(x, y);
            const bool clear = transparent.has_value() && pixel == *transparent;
            // QColor::rgb() gives full alpha, so a pixel is either opaque or entirely clear, never
            // in between.
            image.setPixel(x, y, clear ? qRgba(0, 0, 0, 0) : ToQColor(pixel).rgb());
        }
    }
    return image;
}

void DisplayListPainter::PaintFrame(QPainter& painter, const DisplayItem& item) {
    const CRect& r = item.rect;
    const QColor colour = ToQColor(item.colour);
    // Four one-pixel fills draw the frame inside the rectangle, whatever pen the painter has. The
    // far sides need the - 1 because right and bottom are exclusive: a bottom of 10 puts the line
    // at y 9.
    painter.fillRect(QRect(r.left, r.top, r.Width(), 1), colour);
    painter.fillRect(QRect(r.left, r.bottom - 1, r.Width(), 1), colour);
    painter.fillRect(QRect(r.left, r.top, 1, r.Height()), colour);
    painter.fillRect(QRect(r.right - 1, r.top, 1, r.Height()), colour);
}

void DisplayListPainter::PaintEdge(QPainter& painter, const DisplayItem& item) {
    const CRect& r = item.rect;
    const QColor topLeft = ToQColor(item.colour);
    const QColor bottomRight = ToQColor(item.secondColour);
    // The top and left lines stop one pixel short, which leaves the top right and bottom left
    // corners to the second colour. In a 10 by 10 box at 0,0 the top line covers x 0 to 8 and the
    // right line takes the whole column 9.
    painter.fillRect(QRect(r.left, r.top, r.Width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left, r.top, 1, r.Height() - 1), topLeft);
    painter.fillRect(QRect(r.left, r.bottom - 1, r.Width(), 1), bottomRight);
    painter.fillRect(QRect(r.right - 1, r.top, 1, r.Height()), bottomRight);
}

void DisplayListPainter::PaintText(QPainter& painter, const DisplayItem& item) {
    painter.save();
    painter.setFont(PlatformFont::ToQFont(item.font));
    const QRect rect = PlatformRect::ToQt(item.rect);
    QString text = ToQString(item.text);
    const int flags =
        TextFit::KeepingBeginning(painter.fontMetrics(), rect, TextAlignment(item.format), text);
    if ((item.format & DT_END_ELLIPSIS) != 0)
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width(), flags);
    if ((item.format & DT_NOCLIP) == 0)
        painter.setClipRect(rect, Qt::IntersectClip);
    if (item.bkMode == OPAQUE)
        painter.fillRect(painter.boundingRect(rect, flags, text), ToQColor(item.bkColour));
    painter.setPen(ToQColor(item.textColour));
    painter.drawText(rect, flags, text);
    painter.restore();
}

QString DisplayListPainter::CutShortTexts(const DisplayList& list) {
    QStringList texts;
    for (const DisplayItem& item : list.Items()) {
        if (item.kind != DisplayItemKind::Text)
            continue;
        const QString text = ToQString(item.text);
        const QFontMetrics metrics(PlatformFont::ToQFont(item.font));
        if (!TextFit::Fits(metrics, PlatformRect::ToQt(item.rect), TextAlignment(item.format), text))
            texts.append(text);
    }
    return texts.join('\n');
}

void DisplayListPainter::PaintLine(QPainter& painter, const DisplayItem& item) {
    if (item.penStyle == PS_NULL || item.from == item.to)
        return;
    painter.save();
    QPen pen(ToQColor(item.colour), item.penWidth, PenStyleOf(item.penStyle));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The end point is not drawn; for one-pixel lines that is the last pixel.
    const QPoint from(item.from.x, item.from.y);
    // Going from (2,5) to (10,5), last is (9,5). Going from (2,5) to (3,5), last equals the start,
    // and the line becomes a single point. Wider pens keep the real end point, where the flat cap
    // stops them.
    const QPoint last(item.to.x - Step(item.from.x, item.to.x), item.to.y - Step(item.from.y, item.to.y));
    if (item.penWidth <= 1 && last == from)
        painter.drawPoint(from);
    else
        painter.drawLine(from, item.penWidth <= 1 ? last : QPoint(item.to.x, item.to.y));
    painter.restore();
}

void DisplayListPainter::PaintPicture(QPainter& painter, const DisplayItem& item) {
    if (item.picture == nullptr || item.picture->IsEmpty())
        return;
    const QImage image = ToImage(*item.picture, item.transparentColour);
    const QRect source = item.source.IsRectEmpty() ? image.rect() : PlatformRect::ToQt(item.source);
    painter.drawImage(PlatformRect::ToQt(item.rect), image, source);
}
