/*
 * Mirrors a static control onto a QLabel: text, alignment and frame come from the window's text
 * and style, a picture from the control, and colours from the display list of what the static
 * painted. Text statics and SS_BITMAP statics take separate paths, so the text methods return
 * early for a bitmap. Since the text is fitted to the label's rectangle, a change of text and a
 * change of geometry both end in RefreshFit.
 */
#include "display/StaticView.h"

#include "display/DisplayListPainter.h"
#include "display/InputForwarder.h"
#include "display/PlatformColours.h"
#include "display/TextFit.h"
#include "platform/controls/StaticControl.h"
#include "platform/resources/WindowStyles.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

QLabel* MakeLabel(HWND window, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    new InputForwarder(window, *label, InputForwarder::Mouse);
    return label;
}

Qt::Alignment StaticAlignmentOf(DWORD style) {
    // The type is a number held in the masked bits, not a set of flags, so it is compared whole.
    // SS_CENTERIMAGE is a bit outside that mask and decides only the vertical placement here.
    const DWORD type = style & SS_TYPEMASK;
    const Qt::Alignment vertical = (style & SS_CENTERIMAGE) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    if (type == SS_CENTER)
        return Qt::AlignHCenter | vertical;
    if (type == SS_RIGHT)
        return Qt::AlignRight | vertical;
    return Qt::AlignLeft | vertical;
}

bool DrawsPictures(const DisplayList& list) {
    return std::any_of(list.Items().begin(), list.Items().end(),
                       [](const DisplayItem& item) { return item.kind == DisplayItemKind::Picture; });
}

} // namespace

StaticView::StaticView(HWND window, QWidget* parent)
    : WindowView(window, MakeLabel(window, parent)) {}

bool StaticView::ShowsAsLabel(DWORD style) {
    const DWORD type = style & SS_TYPEMASK;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP || type == SS_BITMAP;
}

QLabel* StaticView::Label() const {
    return static_cast<QLabel*>(Widget());
}

void StaticView::RefreshText() {
    QLabel* label = Label();
    if (label == nullptr || (Style() & SS_TYPEMASK) == SS_BITMAP)
        return;
    // The frame is set before fitting, because its width reduces the contents rectangle that
    // RefreshFit measures against.
    label->setFrameStyle((Style() & SS_SUNKEN) != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    RefreshFit();
}

void StaticView::RefreshGeometry() {
    WindowView::RefreshGeometry();
    // The base has resized the widget by now, so the line breaks, alignment and tooltip are worked
    // out for the new size.
    RefreshFit();
}

void StaticView::RefreshFit() {
    QLabel* label = Label();
    const DWORD style = Style();
    if (label == nullptr || (style & SS_TYPEMASK) == SS_BITMAP)
        return;
    const QString raw = ToQString(Text());
    // With SS_NOPREFIX an ampersand is ordinary text and stays. Otherwise the prefix marks are
    // taken out first, so they count neither in the measured width nor in the tooltip.
    const QString text = (style & SS_NOPREFIX) != 0 ? raw : WithoutPrefixes(raw);
    const DWORD type = style & SS_TYPEMASK;
    // The remaining text types, SS_SIMPLE and SS_LEFTNOWORDWRAP, keep only the line breaks that
    // are in the text itself.
    const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    const QString shown = wraps ? TextFit::WrappedAtBlanks(metrics, room.width(), text) : text;
    const int flags = StaticAlignmentOf(style).toInt();
    const int aligned = TextFit::KeepingBeginning(metrics, room, flags, shown);
    // The breaks are already in the text as line feeds. Wrapping by the label as well could break
    // lines elsewhere, and the measured fit would no longer hold.
    label->setWordWrap(false);
    label->setText(shown);
    label->setAlignment(Qt::Alignment::fromInt(aligned));
    // A text the label cannot show whole can still be read in full.
    label->setToolTip(TextFit::Fits(metrics, room, flags, shown) ? QString() : text);
}

void StaticView::RefreshState(int) {
    QLabel* label = Label();
    const StaticControl* control = ControlBehaviour<StaticControl>(Window());
    // Without a picture in the control the label is left alone, so a pixmap set by
    // ShowPaintedPicture stays.
    if (label == nullptr || control == nullptr || control->Picture() == nullptr)
        return;
    label->setPixmap(QPixmap::fromImage(DisplayListPainter::ToImage(*control->Picture())));
}

void StaticView::RefreshPainting() {
    QLabel* label = Label();
    const WindowRecord* record = Record();
    if (label == nullptr || record == nullptr)
        return;
    // The colours the parent chose in WM_CTLCOLORSTATIC are those the static painted with.
    QPalette palette = label->palette();
    bool filled = false;
    // The first filled rectangle gives the background unless opaque text came before it, and
    // opaque text replaces whatever is set. A grey fill, text on opaque white and then a blue fill
    // end as white. With several texts the last one's colour is used.
    for (const DisplayItem& item : record->displayList->Items()) {
        if (item.kind == DisplayItemKind::FillRect && !filled) {
            palette.setColor(QPalette::Window, ToQColor(item.colour));
            filled = true;
        } else if (item.kind == DisplayItemKind::Text) {
            palette.setColor(QPalette::WindowText, ToQColor(item.textColour));
            if (item.bkMode == OPAQUE) {
                palette.setColor(QPalette::Window, ToQColor(item.bkColour));
                filled = true;
            }
        }
    }
    label->setPalette(palette);
    // With neither a fill nor opaque text the label is not filled, and what lies behind it shows
    // through.
    label->setAutoFillBackground(filled);
    ShowPaintedPicture(*record->displayList);
    label->update();
}

void StaticView::ShowPaintedPicture(const DisplayList& list) {
    // A picture static whose class paints the picture itself shows what it painted.
    QLabel* label = Label();
    const StaticControl* control = ControlBehaviour<StaticControl>(Window());
    // A picture held by the control is shown by RefreshState and takes precedence. A list without
    // a picture item leaves the present pixmap in place.
    if ((Style() & SS_TYPEMASK) != SS_BITMAP || (control != nullptr && control->Picture() != nullptr) ||
        !DrawsPictures(list))
        return;
    QPixmap painted(label->size());
    // A new pixmap has undefined content, so it is cleared first; places the list does not paint
    // stay transparent.
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    DisplayListPainter::Paint(painter, list);
    // Painting has to end before the pixmap is handed to the label.
    painter.end();
    label->setPixmap(painted);
}
