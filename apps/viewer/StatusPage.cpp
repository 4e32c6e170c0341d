/*
 * Shows one status page in a frame of its own, without the view that normally holds it. Open
 * starts the module, writes the configuration, makes the page, sizes the frame to it and fills it
 * from the record. The steps depend on each other: the page's layout is chosen from the configured
 * gradient mode, and the page's class fixes how it is refreshed. The destructor undoes them in
 * reverse and copes with an Open that stopped halfway.
 */
#include "StatusPage.h"

#include "config/ConfigurationStore.h"
#include "host/inlet/HostRegistry.h"
#include "module/CorvanMirelModule.h"
#include "platform/window/WindowTypes.h"
#include "status/CCorvanMirelIOStatusPage.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "status/CCorvanMirelSolventStatusPage.h"
#include "status/CCorvanMirelValveStatusPage.h"

namespace {

constexpr const char* kMicroDumperPath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\MicroDumper";

// The solvent page's layout for a gradient mode, as the status view chooses it.
const char* SolventTemplate(int gradientMode) {
    // Modes 3 and 4 have layouts of their own; any other value, 1 and 2 included, gets the binary
    // one.
    switch (gradientMode) {
    case 3:
        return "CorvanMirel_SolventStatusPage_Ternary";
    case 4:
        return "CorvanMirel_SolventStatusPage_AuxC";
    default:
        return "CorvanMirel_SolventStatusPage_Binary";
    }
}

} // namespace

StatusPage::StatusPage(const ViewerOptions& options)
    : m_kind(options.statusPageKind)
    , m_gradientMode(options.gradientMode)
    , m_microDumper(options.microDumper)
    , m_record(options.record) {}

// The windows and the page object go before the module shuts down, because the page is one of the
// module's. Each step is guarded, since Open may have failed before that part was made.
StatusPage::~StatusPage() {
    if (m_page != nullptr && m_page->GetSafeHwnd() != nullptr)
        m_page->DestroyWindow();
    if (m_frame.GetSafeHwnd() != nullptr)
        m_frame.DestroyWindow();
    m_page.reset();
    if (m_moduleStarted)
        CorvanMirelModule::Shutdown();
}

HWND StatusPage::Open(std::string& error) {
    // Without the inlet kernel there is no status block, so start-up reports a part missing; the
    // pages need only its resources and messages.
    CorvanMirelModule::Startup();
    // Set before the resources are checked, so that a failed Open still shuts the module down.
    m_moduleStarted = true;
    if (CorvanMirelModule::Resources() == nullptr) {
        error = "the module's resources could not be made";
        return nullptr;
    }
    // Must come before MakePage, which reads the gradient mode back to choose the solvent
    // template.
    Configure();
    MakePage();
    if (!m_frame.CreateEx(0, nullptr, "Status", WS_OVERLAPPED | WS_CAPTION, CRect(0, 0, 100, 100), nullptr,
                          0) ||
        !m_page->Create(&m_frame)) {
        error = "the status page \"" + std::string(m_page->GetTabCaption()) + "\" could not be made";
        return nullptr;
    }
    // The page has its size once it is created, so the frame, made with a provisional 100 by 100,
    // takes its size from the page.
    CRect size;
    m_page->GetWindowRect(&size);
    m_frame.SetWindowText(m_page->GetTabCaption());
    m_frame.MoveWindow(0, 0, size.Width(), size.Height());
    m_page->MoveWindow(0, 0, size.Width(), size.Height());
    m_page->ShowWindow(SW_SHOW);
    m_refresh();
    m_frame.ShowWindow(SW_SHOW);
    return m_frame.GetSafeHwnd();
}

void StatusPage::Configure() const {
    // Mode 0 means that none was asked for and leaves the configured mode alone.
    if (m_gradientMode != 0)
        SetGradientMode(m_gradientMode);
    if (m_microDumper)
        WriteRegistryPath(kMicroDumperPath, 1);
}

void StatusPage::MakePage() {
    using Kind = ViewerOptions::StatusPageKind;
    switch (m_kind) {
    case Kind::Solvent:
        Hold(std::make_unique<CCorvanMirelSolventStatusPage>(SolventTemplate(GetGradientMode())));
        break;
    case Kind::Valve:
        Hold(std::make_unique<CCorvanMirelValveStatusPage>());
        break;
    case Kind::Detector:
        Hold(std::make_unique<CCorvanMirelPDAStatusPage>());
        break;
    case Kind::IO:
    case Kind::None:
        // A page that takes no record: the exchange alone.
        m_page = std::make_unique<CCorvanMirelIOStatusPage>();
        m_refresh = [page = m_page.get()] { page->UpdateData(FALSE); };
        break;
    }
}

template <class Page> void StatusPage::Hold(std::unique_ptr<Page> page) {
    // The lambda takes the pointer with its concrete type, because the member below holds the page
    // by its base class. Moving the unique_ptr does not move the page, so the pointer stays good
    // as long as m_page holds it.
    m_refresh = [this, shown = page.get()] {
        shown->UpdateFromStatus(m_record, 1);
        shown->UpdateData(FALSE);
    };
    m_page = std::move(page);
}
