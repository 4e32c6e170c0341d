#pragma once
// A status page of the module, fed with one record and refreshed as the status view refreshes it,
// in a top-level frame of the page's size. The module is started for the page and shut down after
// it, in the viewer's temporary session, whose registry is in memory: the configuration the page is
// made with changes no stored setting.

#include "ViewerOptions.h"
#include "ViewerPage.h"
#include "platform/window/CWnd.h"

#include <functional>
#include <memory>

class CGenericPropertyPage;

class StatusPage : public ViewerPage {
public:
    explicit StatusPage(const ViewerOptions& options);
    ~StatusPage() override;
    StatusPage(const StatusPage&) = delete;
    StatusPage& operator=(const StatusPage&) = delete;

    HWND Open(std::string& error) override;

private:
    // The configuration the page reads when it is made: gradient mode and micro dumper.
    void Configure() const;
    // The page of the options' kind, and how to refresh it with the options' record.
    void MakePage();
    template <class Page> void Hold(std::unique_ptr<Page> page);

    ViewerOptions::StatusPageKind m_kind;
    int m_gradientMode;
    bool m_microDumper;
    CCorvanMirelStatus m_record;
    bool m_moduleStarted = false;
    std::unique_ptr<CGenericPropertyPage> m_page;
    std::function<void()> m_refresh;
    CWnd m_frame;
};
