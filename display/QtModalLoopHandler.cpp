/*
 * Runs a window's modal loop as a nested QEventLoop, with a timer that dispatches the session's
 * messages and then tests whether to go on. The handle is read at the start so that the window
 * table can still be asked about it after the window is destroyed; the CWnd object itself must
 * outlive the call.
 */
#include "display/QtModalLoopHandler.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kPumpMilliseconds = 10;

} // namespace

QtModalLoopHandler::QtModalLoopHandler(CWindowSession& session)
    : m_session(session) {}

int QtModalLoopHandler::RunModalLoop(CWnd& window) {
    const HWND handle = window.GetSafeHwnd();
    QEventLoop loop;
    QTimer pump;
    bool quitting = false;
    const auto check = [&] {
        m_session.DispatchPending();
        if (!window.ContinueModal() || !m_session.Windows().IsWindow(handle) || quitting)
            loop.quit();
    };
    QObject::connect(&pump, &QTimer::timeout, &loop, check);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, [&] {
        quitting = true;
        loop.quit();
    });
    pump.start(kPumpMilliseconds);
    // This first dispatch may already end the modal loop or destroy the window. exec() is then
    // skipped, because a quit() made before exec() does not stop it.
    m_session.DispatchPending();
    if (window.ContinueModal() && m_session.Windows().IsWindow(handle))
        loop.exec();
    // A window that went, or an application that quits, leaves nothing waiting for an answer.
    if (window.ContinueModal())
        window.EndModalLoop(IDCANCEL);
    return window.GetModalResult();
}
