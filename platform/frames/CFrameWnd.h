#pragma once
// A frame: a top-level window with a menu bar, docked control bars, an active view and a status
// text. Commands that reach it (from its menu bar, its toolbars or sent to it) are routed to the
// active view, the view's document, the frame itself, the extra command targets added to it, and
// the application, the first handler taking it. An item of the menu bar (its choice and its update
// rule) goes to the extra target that owns the item's popup before the other extra targets, so two
// targets may carry the same command. A menu or toolbar command whose update rule disables it is
// not carried out. A frame made with new deletes itself when its window is destroyed
// (m_bAutoDelete); its menu bar is destroyed with the window.

#include "platform/base/CString.h"
#include "platform/frames/CCreateContext.h"
#include "platform/frames/CMenu.h"
#include "platform/frames/FrameConstants.h"
#include "platform/resources/ResourceId.h"
#include "platform/window/CWnd.h"

#include <vector>

class CControlBar;
class CDocument;
class CView;

class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static const CRect rectDefault;

    CFrameWnd() = default;
    ~CFrameWnd() override;

    BOOL m_bAutoDelete = TRUE;
    // Menu items and toolbar buttons whose command has neither an update rule nor a handler are
    // disabled.
    BOOL m_bAutoMenuEnable = TRUE;

    using CWnd::Create;
    // A top-level frame (or a child one with WS_CHILD), with the menu bar loaded from `menuName`
    // and, with a context, its view made. On failure the object is left to the caller.
    BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                DWORD exStyle = 0, CCreateContext* context = nullptr);
    // The same with the menu of `resource` and, when it is a number, the title from the string
    // table entry of that number (the text before its first line feed).
    BOOL LoadFrame(const ResourceId& resource, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr);

    // The nearest frame around a window (the window itself excluded), or nullptr.
    static CFrameWnd* ParentFrameOf(const CWnd* window);

    // Menu bar. SetMenu does not take the menu from its CMenu object; the window's menu bar is
    // destroyed with the window all the same (the object is then left empty).
    BOOL SetMenu(CMenu* menu);
    CMenu* GetMenu() const;
    void DrawMenuBar();

    // Views.
    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Makes a view of the context's class as a child pane with the id; it joins the context's
    // document. nullptr when the class cannot be made or is no view.
    CView* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    // Activates the first view when none is active, runs OnInitialUpdate of the frame's views and
    // shows the frame when asked.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);

    // Command route.
    BOOL OnCmdMsg(UINT id, int code, void* extra, CommandHandlerQuery* query) override;
    using CWnd::OnCommand;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Further targets offered every command after the frame's own table, in the order added (the
    // host's command menus). Not owned; a target must not route commands back to the frame.
    void AddCommandTarget(CCmdTarget* target);
    void RemoveCommandTarget(CCmdTarget* target);
    // The extra target that owns the menu bar's item with that command, or null (the base: none).
    virtual CCmdTarget* GetMenuBarItemTarget(UINT id);
    // Runs the update rules of every menu bar item and every control bar button (idle update).
    virtual void UpdateCommandUI();
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);

    // Control bars: every child control bar is laid out along its side, top and bottom ones across
    // the whole width first, then left and right ones; the view takes what is left.
    void EnableDocking(DWORD dockStyle) { m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // Docks the bar at a side (AFX_IDW_DOCKBAR_TOP, _LEFT, _RIGHT, _BOTTOM); 0 takes the first side
    // the bar's docking style (else its alignment) allows.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay = FALSE);
    CControlBar* GetControlBar(UINT id) const;
    std::vector<CControlBar*> GetControlBars() const;
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Places the view (or the pane with AFX_IDW_PANE_FIRST) in what the bars left; a frame with panes
    // of its own (tabs, say) lays them out there instead.
    virtual void PlaceViewArea(const CRect& area);

    // Status text: a text, or the prompt of a command (its string table entry before the line
    // feed). AFX_IDS_IDLEMESSAGE gives the idle text, "Ready" unless the string table says otherwise.
    void SetMessageText(LPCTSTR text);
    void SetMessageText(UINT id);
    const CString& GetMessageText() const { return m_strMessageText; }
    virtual void GetMessageString(UINT id, CString& message) const;

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnSize(UINT kind, int width, int height);
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    LRESULT OnSetMessageString(WPARAM id, LPARAM text);
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
    void PostNcDestroy() override;

private:
    // Offers the command to the active view, the frame's table, the extra targets (`first` of them
    // before the others), the application.
    BOOL RouteCommand(UINT id, int code, void* extra, CommandHandlerQuery* query, CCmdTarget* first);
    // For the update rule of a menu item, the owner of the menu bar's item; else null.
    CCmdTarget* MenuItemTargetOf(UINT id, int code, void* extra);
    static bool IsUserCommand(WPARAM wParam, LPARAM lParam);
    // Chosen from a menu, not sent by a control bar or an accelerator.
    static bool IsMenuChoice(WPARAM wParam, LPARAM lParam);

    CView* m_pActiveView = nullptr;
    std::vector<CCmdTarget*> m_commandTargets;
    DWORD m_dwDockStyle = 0;
    CString m_strMessageText;
    bool m_inDestructor = false;
};
