#pragma once
// Whether a text laid out by Qt alignment flags fits the room it is drawn in, and how a centred
// text that does not fit is aligned instead: from its beginning, so that what it starts with
// ("Error: ...") stays readable.

#include <QFontMetrics>
#include <QRect>
#include <QString>

class TextFit {
public:
    // The text broken into lines at blanks only, as the classic controls break it (Qt would also
    // break after "/" in "ul/min"); a word wider than `width` keeps a line of its own.
    static QString WrappedAtBlanks(const QFontMetrics& metrics, int width, const QString& text);
    static bool Fits(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text);
    // `flags` with a horizontal centring replaced by left alignment when the text is too wide.
    static int KeepingBeginning(const QFontMetrics& metrics, const QRect& room, int flags,
                                const QString& text);
};
