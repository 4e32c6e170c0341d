#include "display/GroupBoxWidget.h"

#include "display/PlatformColours.h"
#include "platform/gdi/SystemColours.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// The caption starts this far in from the frame's left edge, with this gap in the line either side.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

} // namespace

GroupBoxWidget::GroupBoxWidget(QWidget* parent)
    : QGroupBox(parent) {
    // Group boxes let clicks through to what lies behind, as the platform's do.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int GroupBoxWidget::FrameLineY() const {
    return fontMetrics().height() / 2;
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString caption = WithoutPrefixes(title());
    const int captionWidth = caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption);
    const int captionLeft = kCaptionIndent;
    PaintFrame(painter, captionLeft - kCaptionGap,
               caption.isEmpty() ? captionLeft - kCaptionGap : captionLeft + captionWidth + kCaptionGap);
    if (caption.isEmpty())
        return;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::WindowText));
    painter.drawText(QRect(captionLeft, 0, width() - captionLeft, fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

void GroupBoxWidget::PaintFrame(QPainter& painter, int captionLeft, int captionRight) const {
    // Etched: a shadow line with a highlight line one pixel below and right of it.
    const int top = FrameLineY();
    const int right = width() - 2;
    const int bottom = height() - 2;
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const QColor highlight = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    for (const auto& [offset, colour] : {std::pair{1, highlight}, std::pair{0, shadow}}) {
        painter.setPen(colour);
        const int l = offset;
        const int t = top + offset;
        const int r = right + offset;
        const int b = bottom + offset;
        painter.drawLine(l, t, std::clamp(captionLeft, l, r), t);
        painter.drawLine(std::clamp(captionRight, l, r), t, r, t);
        painter.drawLine(l, t, l, b);
        painter.drawLine(l, b, r, b);
        painter.drawLine(r, t, r, b);
    }
}
