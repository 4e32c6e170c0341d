#include "apps/orvantis/trend/LiveTrend.h"

#include "apps/orvantis/trend/LiveTrendFeed.h"
#include "apps/orvantis/trend/TrendWindow.h"
#include "display/ScreenPlacement.h"

#include <QApplication>

LiveTrend::LiveTrend(StatusReportHook& reports, TrendRecorder::EventPlan plan)
    : m_feed(std::make_unique<LiveTrendFeed>(reports, std::move(plan))) {
    m_feed->SetRedraw([this] { Redraw(); });
}

// Defined here because the unique_ptr members need the complete types to delete them.
LiveTrend::~LiveTrend() = default;

bool LiveTrend::Open() {
    return m_feed->Open();
}

void LiveTrend::Show() {
    // A host without a presentation (a test, say) has nowhere to show it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    const bool opening = m_window == nullptr;
    if (opening)
        m_window = std::make_unique<TrendWindow>(m_feed->Recorder());
    m_window->Redraw();
    m_window->show();
    // Over the window it was asked from, not at the screen's corner over the host's menu bar.
    if (opening)
        ScreenPlacement::CentreOver(*m_window, QApplication::activeWindow());
    m_window->raise();
}

bool LiveTrend::IsShown() const {
    return m_window != nullptr && m_window->isVisible();
}

const TrendRecorder& LiveTrend::Recorder() const {
    return m_feed->Recorder();
}

void LiveTrend::Redraw() {
    if (IsShown())
        m_window->Redraw();
}
