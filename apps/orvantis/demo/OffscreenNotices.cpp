/*
 * Puts a filter in front of Qt's message handler that swallows one kind of warning and passes the
 * rest on.
 */
#include "apps/orvantis/demo/OffscreenNotices.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

bool IsOffscreenNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith("This plugin does not support ");
}

void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsOffscreenNotice(type, message))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void OffscreenNotices::Quiet() {
    // Installing twice would make the filter its own previous handler, and the next passed message
    // would recurse without end.
    static bool quieted = false;
    if (quieted || QGuiApplication::platformName() != "offscreen")
        return;
    previousHandler = qInstallMessageHandler(DropOffscreenNotices);
    quieted = true;
}
