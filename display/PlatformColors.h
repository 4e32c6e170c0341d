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
