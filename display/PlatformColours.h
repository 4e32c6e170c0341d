#pragma once
// The platform's colours and texts as Qt takes them.

#include "platform/base/Types.h"

#include <QColor>
#include <QString>
#include <string>

inline QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// "&File" shows as "File" (the classic underline is not drawn), "&&" as "&".
inline QString WithoutPrefixes(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}
