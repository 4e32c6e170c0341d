/*
 * Ties each popup in the menu bar to the command menu it was copied from. AddCommandMenu stores
 * the pair in a list, which the lookups by resource name and by command and the destructor then
 * read. Toolbars sit in a second list of their own. SwitchView uses neither list: it builds the
 * new view beside the old one and destroys the old one only once the new one is active.
 */
#include "host/framework/CGenericFrame.h"

#include "host/framework/CGenericDoc.h"
#include "platform/base/AsciiText.h"
#include "platform/frames/CView.h"

#include <algorithm>

namespace {

// Submenus are copied recursively into new handles, because a Win32 menu destroys its popups with
// itself and two menus must not own the same one.
void CopyItems(const CMenu& from, CMenu& to) {
    for (int position = 0; position < from.GetMenuItemCount(); ++position) {
        CString text;
        from.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        // For a popup, Win32 packs the item count into the high byte: three items give 0x0310. The
        // mask drops that, leaving only flags AppendMenu can take.
        const UINT state =
            from.GetMenuState(static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED);
        if (const CMenu* popup = from.GetSubMenu(position)) {
            CMenu copy;
            copy.CreatePopupMenu();
            CopyItems(*popup, copy);
            to.AppendMenu(MF_POPUP | state, reinterpret_cast<UINT_PTR>(copy.Detach()), text);
            continue;
        }
        const UINT id = from.GetMenuItemID(position);
        if (id == 0)
            to.AppendMenu(MF_SEPARATOR);
        else
            to.AppendMenu(MF_STRING | state, id, text);
    }
}

// A menu resource holding one popup shows that popup's items; any other shows its own.
const CMenu& ItemsOf(const CMenu& menu) {
    if (menu.GetMenuItemCount() == 1 && menu.GetSubMenu(0) != nullptr)
        return *menu.GetSubMenu(0);
    return menu;
}

bool SameName(const CString& a, LPCTSTR b) {
    return b != nullptr && AsciiText::EqualNoCase(a.GetStdString(), b);
}

} // namespace

const CRuntimeClass CGenericFrame::runtimeClass = RuntimeClassFor<CGenericFrame, CFrameWnd>("CGenericFrame");

const MessageTable& CGenericFrame::GetThisMessageMap() {
    static const MessageTable table{&CFrameWnd::GetThisMessageMap(), {}};
    return table;
}

CGenericFrame::~CGenericFrame() {
    // The command route holds raw pointers, so they are taken out here, before m_commandMenus
    // frees the menus after this body.
    for (const HeldCommandMenu& held : m_commandMenus)
        RemoveCommandTarget(held.menu.get());
}

BOOL CGenericFrame::AddCommandMenu(CCommandMenu* menu) {
    // Owning the menu from the start means each refusal below deletes it.
    std::unique_ptr<CCommandMenu> owned(menu);
    // Menus with an empty resource name skip the duplicate test, so several can be held.
    if (menu == nullptr || menu->GetMenuItemCount() <= 0 ||
        (!menu->GetResourceName().IsEmpty() &&
         FindCommandMenuFromResource(menu->GetResourceName()) != nullptr))
        return FALSE;
    if (menu->GetOwnerWnd() == nullptr)
        menu->SetOwnerWnd(this);
    AddCommandTarget(menu);
    const HMENU popup = m_hWnd != nullptr ? PutInMenuBar(*menu) : nullptr;
    m_commandMenus.push_back({std::move(owned), popup});
    return TRUE;
}

CCommandMenu* CGenericFrame::FindCommandMenuFromResource(LPCTSTR name) const {
    const auto found = std::ranges::find_if(m_commandMenus, [&](const HeldCommandMenu& held) {
        return SameName(held.menu->GetResourceName(), name);
    });
    return found == m_commandMenus.end() ? nullptr : found->menu.get();
}

// A person chooses an item by its command, so the first popup that holds it is the one chosen from.
CCmdTarget* CGenericFrame::GetMenuBarItemTarget(UINT id) {
    const CMenu* bar = GetMenu();
    for (int position = 0; bar != nullptr && position < bar->GetMenuItemCount(); ++position) {
        const CMenu* popup = bar->GetSubMenu(position);
        if (popup == nullptr || popup->GetMenuState(id, MF_BYCOMMAND) == kNoMenuItem)
            continue;
        const auto owner = std::ranges::find_if(
            m_commandMenus, [&](const HeldCommandMenu& held) { return held.popup == popup->GetSafeHmenu(); });
        // The search ends at the first popup holding the command, even when no command menu owns
        // that popup; the answer is then null.
        return owner == m_commandMenus.end() ? nullptr : owner->menu.get();
    }
    return nullptr;
}

CExtendedToolBar* CGenericFrame::CreateToolBar(LPCTSTR name, UINT id) {
    if (name == nullptr || GetToolBar(name) != nullptr || m_hWnd == nullptr)
        return nullptr;
    auto bar = std::make_unique<CExtendedToolBar>();
    if (!bar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, id))
        return nullptr;
    bar->AddButtonSet(name);
    // Taken before the move below empties `bar`.
    CExtendedToolBar* made = bar.get();
    m_toolBars.push_back({CString(name), std::move(bar)});
    RecalcLayout();
    return made;
}

CExtendedToolBar* CGenericFrame::GetToolBar(LPCTSTR name) const {
    const auto found =
        std::ranges::find_if(m_toolBars, [&](const auto& bar) { return SameName(bar.name, name); });
    return found == m_toolBars.end() ? nullptr : found->bar.get();
}

BOOL CGenericFrame::SwitchView(const CRuntimeClass* viewClass, CDocument* document, UINT viewId) {
    CView* old = GetActiveView();
    const CRuntimeClass* kind =
        viewClass != nullptr ? viewClass : (old != nullptr ? old->GetRuntimeClass() : nullptr);
    if (kind == nullptr)
        return FALSE;
    CDocument* shown = document != nullptr ? document : GetActiveDocument();
    CView* made = MakeView(kind);
    if (made == nullptr)
        return FALSE;
    const UINT id =
        viewId != 0 ? viewId : (old != nullptr ? static_cast<UINT>(old->GetDlgCtrlID()) : AFX_IDW_PANE_FIRST);
    // Both views are children of the frame for a while, so the old one gives up its id before the
    // new one is created with it.
    if (old != nullptr)
        old->SetDlgCtrlID(0);
    CCreateContext context{kind, shown, this};
    if (!made->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, &context)) {
        if (made->m_hWnd == nullptr)
            delete made;
        if (old != nullptr)
            old->SetDlgCtrlID(static_cast<int>(id));
        return FALSE;
    }
    // Activating the new view first keeps the frame from pointing at a destroyed view. The new
    // window was created with an empty rectangle and gets its size from RecalcLayout below.
    SetActiveView(made);
    if (old != nullptr)
        old->DestroyWindow();
    made->OnInitialUpdate();
    RecalcLayout();
    return TRUE;
}

CGenericDoc* CGenericFrame::GetActiveGenericDoc() {
    return DynamicDowncast<CGenericDoc>(GetActiveDocument());
}

CView* CGenericFrame::MakeView(const CRuntimeClass* viewClass) {
    CObject* made = viewClass->CreateObject();
    auto* view = DynamicDowncast<CView>(made);
    // A class that is not a view ends here too: its object is deleted and the caller gets null.
    if (view == nullptr)
        delete made;
    return view;
}

HMENU CGenericFrame::PutInMenuBar(const CCommandMenu& menu) {
    CMenu* bar = GetMenu();
    if (bar == nullptr) {
        CMenu created;
        created.CreateMenu();
        SetMenu(&created);
        // The frame now uses this handle; without Detach the local wrapper would destroy it on
        // leaving the block.
        created.Detach();
        bar = GetMenu();
    }
    CMenu popup;
    popup.CreatePopupMenu();
    CopyItems(ItemsOf(menu), popup);
    const CString caption = menu.GetCaption().IsEmpty() ? menu.GetResourceName() : menu.GetCaption();
    const HMENU made = popup.Detach();
    bar->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(made), caption);
    // Win32 does not repaint a menu bar when its items change.
    DrawMenuBar();
    return made;
}
