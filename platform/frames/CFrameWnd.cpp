#include "platform/frames/CFrameWnd.h"

#include "platform/frames/CCmdUI.h"
#include "platform/frames/CControlBar.h"
#include "platform/frames/CDocument.h"
#include "platform/frames/CMenuCmdUI.h"
#include "platform/frames/CTestCmdUI.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/CommandPrompt.h"
#include "platform/frames/FrameMessageCrackers.h"
#include "platform/frames/MenuApi.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/CWindowSession.h"

#include <algorithm>

namespace {

constexpr const char* kDefaultIdleText = "Ready";
// Notification codes of commands from menus and accelerators.
constexpr WORD kMenuCode = 0;
constexpr WORD kAcceleratorCode = 1;

CControlBar* AsControlBar(HWND window) {
    return DynamicDowncast<CControlBar>(CWnd::FromHandle(window));
}

bool IsHorizontalSide(UINT side) {
    return side == AFX_IDW_DOCKBAR_TOP || side == AFX_IDW_DOCKBAR_BOTTOM;
}

// Gives 0 for anything but the four dock sides, which DockControlBar uses to tell whether it was
// given a real side.
DWORD AlignmentOf(UINT side) {
    switch (side) {
    case AFX_IDW_DOCKBAR_TOP:
        return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT:
        return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
        return CBRS_ALIGN_RIGHT;
    default:
        return 0;
    }
}

// The first side, in the order top, bottom, left, right, that `allowed` names.
UINT FirstSideOf(DWORD allowed) {
    for (UINT side :
         {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
        if ((allowed & AlignmentOf(side)) != 0)
            return side;
    }
    // With no allowed side the bar still gets a place, at the top.
    return AFX_IDW_DOCKBAR_TOP;
}

// Cuts the bar's strip off `free` along its side and places the bar there.
void PlaceBar(CControlBar& bar, UINT side, CRect& free) {
    const bool horizontal = IsHorizontalSide(side);
    // The length along the side may come back as 32767, so only the size across the side is read
    // below; the length comes from `free`.
    const CSize size = bar.CalcFixedLayout(TRUE, horizontal);
    CRect strip = free;
    switch (side) {
    case AFX_IDW_DOCKBAR_TOP:
        // With `free` from 0 to 480 and a bar 30 high, the strip is 0 to 30 and `free` then starts
        // at 30. If only 20 were left, the limit would give the bar those 20 and leave `free`
        // empty rather than inverted.
        strip.bottom = std::min(free.bottom, free.top + size.cy);
        free.top = strip.bottom;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        strip.top = std::max(free.top, free.bottom - size.cy);
        free.bottom = strip.top;
        break;
    case AFX_IDW_DOCKBAR_LEFT:
        strip.right = std::min(free.right, free.left + size.cx);
        free.left = strip.right;
        break;
    default:
        strip.left = std::max(free.left, free.right - size.cx);
        free.right = strip.left;
        break;
    }
    bar.MoveWindow(&strip);
}

} // namespace

const CRuntimeClass CFrameWnd::runtimeClass = RuntimeClassFor<CFrameWnd, CWnd>("CFrameWnd");

const CRect CFrameWnd::rectDefault(0, 0, 640, 480);

const MessageTable& CFrameWnd::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        On<WM_CREATE>(&CFrameWnd::OnCreate),
                                        On<WM_DESTROY>(&CFrameWnd::OnDestroy),
                                        On<WM_SIZE>(&CFrameWnd::OnSize),
                                        On<WM_INITMENUPOPUP>(&CFrameWnd::OnInitMenuPopup),
                                        On<WM_MENUSELECT>(&CFrameWnd::OnMenuSelect),
                                        OnMessage(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString),
                                        OnMessage(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI),
                                    }};
    return table;
}

CFrameWnd::~CFrameWnd() {
    // Set before the window goes, so that PostNcDestroy does not delete an object already being
    // destroyed.
    m_inDestructor = true;
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent,
                       LPCTSTR menuName, DWORD exStyle, CCreateContext* context) {
    // Loaded before the window is made, so a missing menu fails without a window ever appearing.
    CMenu menuBar;
    if (menuName != nullptr && !menuBar.LoadMenu(menuName))
        return FALSE;
    // A window that fails while being made must not take the object with it: the caller keeps it.
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The context travels as the create parameter, so OnCreate makes the view before this call
    // returns.
    const BOOL created = CWnd::CreateEx(exStyle, className, title, style, rect, parent, 0, context);
    m_bAutoDelete = autoDelete;
    if (!created)
        return FALSE;
    // Detach hands the menu over to the window; OnDestroy destroys it from there.
    if (menuBar.GetSafeHmenu() != nullptr)
        ::SetMenu(m_hWnd, menuBar.Detach());
    // The menu bar takes height from the client area, so what was laid out during creation has to
    // be placed again.
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(const ResourceId& resource, DWORD style, CWnd* parent, CCreateContext* context) {
    CString title;
    // A string entry "Editor\nText" gives the title "Editor"; a missing entry, or a resource given
    // by name, leaves the title empty.
    if (resource.IsNumber())
        title =
            CString(ResourceChain::LoadString(resource.Number()).value_or(std::string())).SpanExcluding("\n");
    // Number 128 becomes "#128", the text form in which a numbered resource can be passed as a
    // name.
    const std::string menuName =
        resource.IsNumber() ? "#" + std::to_string(resource.Number()) : resource.Name();
    return Create(nullptr, title, style, rectDefault, parent, menuName.c_str(), 0, context);
}

CFrameWnd* CFrameWnd::ParentFrameOf(const CWnd* window) {
    for (CWnd* parent = window != nullptr ? window->GetParent() : nullptr; parent != nullptr;
         parent = parent->GetParent()) {
        if (auto* frame = DynamicDowncast<CFrameWnd>(parent))
            return frame;
    }
    return nullptr;
}

BOOL CFrameWnd::SetMenu(CMenu* menu) {
    return ::SetMenu(m_hWnd, menu != nullptr ? menu->GetSafeHmenu() : nullptr);
}

CMenu* CFrameWnd::GetMenu() const {
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

void CFrameWnd::DrawMenuBar() {
    ::DrawMenuBar(m_hWnd);
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    if (view == m_pActiveView)
        return;
    CView* previous = m_pActiveView;
    m_pActiveView = view;
    if (notify && previous != nullptr)
        previous->OnActivateView(FALSE, view, previous);
    if (notify && view != nullptr)
        view->OnActivateView(TRUE, view, previous);
    if (m_hWnd != nullptr) {
        RecalcLayout();
        CWindowSession::Current().Observers().NotifyStateChanged(m_hWnd,
                                                                 static_cast<int>(FrameAspect::ActiveView));
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pActiveView != nullptr ? m_pActiveView->GetDocument() : nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    if (context == nullptr || context->m_pNewViewClass == nullptr)
        return nullptr;
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = DynamicDowncast<CView>(object);
    if (view == nullptr) {
        // The class may have made an object that is no view; deleting a null pointer does nothing.
        delete object;
        return nullptr;
    }
    CRect client;
    GetClientRect(&client);
    const BOOL autoDelete = view->m_bAutoDelete;
    // Self-deletion is off while the window is made, so that on failure the view still exists for
    // the single delete below.
    view->m_bAutoDelete = FALSE;
    const BOOL created = view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, id, context);
    view->m_bAutoDelete = autoDelete;
    if (!created) {
        delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible) {
    // The views are gathered before any of them runs its update, so the walk over the child
    // windows does not depend on what an update does to them. Only direct children are found.
    std::vector<CView*> views;
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (auto* view = DynamicDowncast<CView>(child))
            views.push_back(view);
    }
    // Done before the updates, so that code in OnInitialUpdate can already reach an active view
    // and its document.
    if (m_pActiveView == nullptr && !views.empty())
        SetActiveView(views.front());
    for (CView* view : views)
        view->OnInitialUpdate();
    RecalcLayout();
    // Shown last, when the views are filled and in place.
    if (makeVisible)
        ShowWindow(SW_SHOW);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, CommandHandlerQuery* query) {
    return RouteCommand(id, code, extra, query, MenuItemTargetOf(id, code, extra));
}

BOOL CFrameWnd::RouteCommand(UINT id, int code, void* extra, CommandHandlerQuery* query, CCmdTarget* first) {
    if (m_pActiveView != nullptr &&
        CCmdUI::EndsRoute(m_pActiveView->OnCmdMsg(id, code, extra, query), code, extra))
        return TRUE;
    if (CCmdUI::EndsRoute(CWnd::OnCmdMsg(id, code, extra, query), code, extra))
        return TRUE;
    // A target may be removed while a command runs.
    std::vector<CCmdTarget*> targets = m_commandTargets;
    if (first != nullptr && std::erase(targets, first) > 0)
        targets.insert(targets.begin(), first);
    for (CCmdTarget* target : targets) {
        if (CCmdUI::EndsRoute(target->OnCmdMsg(id, code, extra, query), code, extra))
            return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && CCmdUI::EndsRoute(app->OnCmdMsg(id, code, extra, query), code, extra);
}

CCmdTarget* CFrameWnd::MenuItemTargetOf(UINT id, int code, void* extra) {
    const bool menuItem =
        code == CN_UPDATE_COMMAND_UI && extra != nullptr && static_cast<CCmdUI*>(extra)->m_pMenu != nullptr;
    return menuItem ? GetMenuBarItemTarget(id) : nullptr;
}

CCmdTarget* CFrameWnd::GetMenuBarItemTarget(UINT) {
    return nullptr;
}

bool CFrameWnd::IsUserCommand(WPARAM wParam, LPARAM lParam) {
    const WORD code = HIWORD(wParam);
    if (code != kMenuCode && code != kAcceleratorCode)
        return false;
    // A click on an ordinary button also has code 0, so the code alone is not enough. Menus and
    // accelerators send no window handle and toolbars send their own, while a button sends a
    // handle that is no control bar and is left to CWnd::OnCommand.
    return lParam == 0 || AsControlBar(reinterpret_cast<HWND>(lParam)) != nullptr;
}

bool CFrameWnd::IsMenuChoice(WPARAM wParam, LPARAM lParam) {
    return HIWORD(wParam) == kMenuCode && lParam == 0;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (!IsUserCommand(wParam, lParam))
        return CWnd::OnCommand(wParam, lParam);
    const UINT id = LOWORD(wParam);
    // A choice goes where its item's update rule went; buttons and accelerators come from no popup.
    CCmdTarget* chosenFrom = IsMenuChoice(wParam, lParam) ? GetMenuBarItemTarget(id) : nullptr;
    if (chosenFrom == nullptr) {
        // A command its update rule disables is not carried out, however it was sent.
        if (!CTestCmdUI::IsCommandEnabled(this, id))
            return TRUE;
        return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    }
    CTestCmdUI probe(id);
    RouteCommand(id, CN_UPDATE_COMMAND_UI, &probe, nullptr, chosenFrom);
    return probe.m_bEnabled ? RouteCommand(id, CN_COMMAND, nullptr, nullptr, chosenFrom) : TRUE;
}

void CFrameWnd::AddCommandTarget(CCmdTarget* target) {
    // The frame itself is refused because the route would call it again without end; a target
    // already listed is not added twice, so it is offered each command once.
    if (target != nullptr && target != this &&
        std::ranges::find(m_commandTargets, target) == m_commandTargets.end())
        m_commandTargets.push_back(target);
}

void CFrameWnd::RemoveCommandTarget(CCmdTarget* target) {
    std::erase(m_commandTargets, target);
}

void CFrameWnd::UpdateCommandUI() {
    CMenuCmdUI::UpdateMenuTree(GetMenu(), this, m_bAutoMenuEnable);
    // Hidden bars are skipped. The others get TRUE, so the choice to disable commands without a
    // handler is passed to bars whatever m_bAutoMenuEnable says; that flag governs the menus.
    for (CControlBar* bar : GetControlBars()) {
        if (bar->IsVisible())
            bar->OnUpdateCmdUI(this, TRUE);
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL systemMenu) {
    // The items of the system menu belong to the window system, not to the frame's command route.
    if (!systemMenu)
        CMenuCmdUI::UpdatePopup(popup, this, m_bAutoMenuEnable);
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, LPCRECT) {
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr)
        return;
    UINT side = dockBarId;
    // Any value that is not a dock side, 0 included, means the side is chosen here.
    if (AlignmentOf(side) == 0) {
        const DWORD allowed = bar->GetDockStyle() != 0 ? bar->GetDockStyle() : bar->GetBarStyle();
        // Both the bar and the frame must allow the side, and a frame with no docking style allows
        // all four. A bar allowing left and bottom goes to the bottom, which comes first in the
        // order; if the frame allows only left, it goes left.
        side = FirstSideOf(allowed & (m_dwDockStyle != 0 ? m_dwDockStyle : CBRS_ALIGN_ANY));
    }
    bar->m_nDockSide = side;
    // The old alignment bits are cleared first, so the bar style names one side and agrees with
    // m_nDockSide.
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | AlignmentOf(side));
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
    if (bar == nullptr)
        return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // With `delay` the space is not shared out again until the next layout, so several bars can be
    // shown or hidden at the cost of one.
    if (!delay)
        RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    CWnd* child = GetDlgItem(static_cast<int>(id));
    // A child with this id that is no control bar gives nullptr too.
    return child != nullptr ? AsControlBar(child->GetSafeHwnd()) : nullptr;
}

std::vector<CControlBar*> CFrameWnd::GetControlBars() const {
    std::vector<CControlBar*> bars;
    // The order of the child windows decides the stacking: of two bars on one side, the earlier
    // child lies nearer the frame's edge.
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (CControlBar* bar = AsControlBar(child->GetSafeHwnd()))
            bars.push_back(bar);
    }
    return bars;
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_hWnd == nullptr)
        return;
    CRect free;
    GetClientRect(&free);
    const std::vector<CControlBar*> bars = GetControlBars();
    // Top and bottom bars span the frame; left and right ones fill the height between them.
    for (bool horizontalPass : {true, false}) {
        for (CControlBar* bar : bars) {
            const UINT side = bar->GetLayoutSide();
            if (side != 0 && bar->IsVisible() && IsHorizontalSide(side) == horizontalPass)
                PlaceBar(*bar, side, free);
        }
    }
    PlaceViewArea(free);
}

void CFrameWnd::PlaceViewArea(const CRect& area) {
    CWnd* pane =
        m_pActiveView != nullptr ? static_cast<CWnd*>(m_pActiveView) : GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pane != nullptr)
        pane->MoveWindow(&area);
}

void CFrameWnd::SetMessageText(LPCTSTR text) {
    const CString newText = text;
    if (newText == m_strMessageText)
        return;
    m_strMessageText = newText;
    if (CControlBar* statusBar = GetControlBar(AFX_IDW_STATUS_BAR))
        statusBar->SetWindowText(m_strMessageText);
    if (m_hWnd != nullptr)
        CWindowSession::Current().Observers().NotifyStateChanged(m_hWnd,
                                                                 static_cast<int>(FrameAspect::MessageText));
}

void CFrameWnd::SetMessageText(UINT id) {
    CString message;
    GetMessageString(id, message);
    SetMessageText(message);
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const {
    if (id == AFX_IDS_IDLEMESSAGE) {
        message = ResourceChain::LoadString(id).value_or(kDefaultIdleText);
        return;
    }
    message = CommandPrompt::StatusText(id);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT create) {
    // An answer of -1 makes window creation fail, here and below, and so Create returns FALSE.
    if (CWnd::OnCreate(create) == -1)
        return -1;
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    auto* context = static_cast<CCreateContext*>(create->lpCreateParams);
    // A context without a view class is no error: the frame is then made without a view. A class
    // that cannot give a view stops the creation.
    if (context != nullptr && context->m_pNewViewClass != nullptr && CreateView(context) == nullptr)
        return -1;
    return 0;
}

void CFrameWnd::OnDestroy() {
    // The menu is taken off the window before it is destroyed; left attached, it would be
    // destroyed by the system again along with the window.
    HMENU menuBar = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, nullptr);
    ::DestroyMenu(menuBar);
    // The child windows are destroyed after the frame gets this message, so the pointer is dropped
    // now and no later command is routed to a view that is gone.
    m_pActiveView = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::OnSize(UINT, int, int) {
    // The size passed in is not needed, since the layout reads the client area itself.
    RecalcLayout();
}

// A closed menu brings back the idle text. Separators have no prompt, and for a submenu `item` is
// a position rather than a command id, so both blank the line instead of looking up a wrong
// prompt.
void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
    constexpr UINT kMenuClosed = 0xFFFF;
    if (flags == kMenuClosed && menu == nullptr)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    else if ((flags & (MF_POPUP | MF_SEPARATOR)) != 0)
        SetMessageText("");
    else
        SetMessageText(item);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM id, LPARAM text) {
    // A text wins over an id; with neither, the idle text returns.
    if (text != 0)
        SetMessageText(reinterpret_cast<LPCTSTR>(text));
    else
        SetMessageText(id == 0 ? AFX_IDS_IDLEMESSAGE : static_cast<UINT>(id));
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    UpdateCommandUI();
    return 0;
}

void CFrameWnd::PostNcDestroy() {
    // The object is gone after this delete, so nothing may touch the frame once its window is
    // destroyed, unless m_bAutoDelete is off.
    if (m_bAutoDelete && !m_inDestructor)
        delete this;
}
