#include "apps/orvantis/trend/LiveTrend.h"

#include "apps/orvantis/trend/LiveTrendFeed.h"
#include "apps/orvantis/trend/TrendWindow.h"

#include <QApplication>

LiveTrend::LiveTrend(StatusReportRelay& relay, TrendRecorder::EventPlan plan)
    : feed_(std::make_unique<LiveTrendFeed>(relay, std::move(plan))) {
    feed_->SetRedraw([this] { Redraw(); });
}

LiveTrend::~LiveTrend() = default;

bool LiveTrend::Open() {
    return feed_->Open();
}

void LiveTrend::Show() {
    // A host without a presentation (a test, say) has nowhere to show it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (window_ == nullptr)
        window_ = std::make_unique<TrendWindow>(feed_->Recorder());
    window_->Redraw();
    window_->show();
    window_->raise();
}

bool LiveTrend::IsShown() const {
    return window_ != nullptr && window_->isVisible();
}

const TrendRecorder& LiveTrend::Recorder() const {
    return feed_->Recorder();
}

void LiveTrend::Redraw() {
    if (IsShown())
        window_->Redraw();
}
