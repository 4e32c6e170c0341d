/*
 * Breaks text into lines and tests it against a rectangle, using font metrics alone, with no
 * widget involved.
 */
#include "display/TextFit.h"

#include <QStringList>

QString TextFit::WrappedAtBlanks(const QFontMetrics& metrics, int width, const QString& text) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        const QStringList words = paragraph.split(' ');
        QString line = words.front();
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString longer = line + ' ' + words[i];
            // A line is closed only if it holds more than blanks, so leading blanks stay with the
            // word after them. With room for 10 equally wide characters, "aaaa bbbb cccc" breaks
            // after "aaaa bbbb" (9), because adding the third word makes 14.
            if (!line.trimmed().isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines.append(line);
                line = words[i];
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines.join('\n');
}

bool TextFit::Fits(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
    const QRect needed = metrics.boundingRect(room, flags, text);
    // A single line is measured across only: a field a little lower than the font still shows it.
    const bool manyLines = (flags & Qt::TextWordWrap) != 0 || text.contains('\n');
    return needed.width() <= room.width() && (!manyLines || needed.height() <= room.height());
}

int TextFit::KeepingBeginning(const QFontMetrics& metrics, const QRect& room, int flags,
                              const QString& text) {
    if ((flags & Qt::AlignHCenter) == 0 || Fits(metrics, room, flags, text))
        return flags;
    // The centre flag is cleared before left is set, since only one horizontal alignment may be
    // given. The other flags pass through unchanged.
    return (flags & ~Qt::AlignHCenter) | Qt::AlignLeft;
}
