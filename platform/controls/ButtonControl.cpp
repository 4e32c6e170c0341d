/*
 * Turns mouse, keyboard and BM_ messages into button state and, once a press is released on the
 * button, into BN_CLICKED for the parent. Handlers reached through the message table change the
 * push state through SetPushed and the check through ChangeCheck; both drop a change to the same
 * value, ask for a repaint and tell the observers. A finished press, by mouse or space bar, ends
 * in Clicked, which settles an automatic check before the parent hears of it. For owner-drawn
 * buttons, Redraw collects the reason for the repaint and OnPaint passes it to the parent in
 * WM_DRAWITEM.
 */
#include "platform/controls/ButtonControl.h"

#include "platform/controls/CBitmap.h"
#include "platform/controls/ControlMessages.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

#include <vector>

namespace {

// The siblings of `button` in its group: from the nearest WS_GROUP sibling at or before it up to
// the next WS_GROUP sibling.
std::vector<HWND> GroupOf(HWND button) {
    CWindowSession& session = CWindowSession::Current();
    const WindowRecord* record = session.Windows().Find(button);
    const WindowRecord* parent = record != nullptr ? session.Windows().Find(record->parent) : nullptr;
    if (parent == nullptr)
        return {button};
    // One pass over the parent's children in their order. With children A (WS_GROUP), B, C
    // (WS_GROUP), D, the group of B is A and B, as C ends the walk; for D the walk restarts at C
    // and gives C and D.
    std::vector<HWND> group;
    bool found = false;
    for (HWND sibling : parent->children) {
        const WindowRecord* siblingRecord = session.Windows().Find(sibling);
        const bool startsGroup = siblingRecord != nullptr && (siblingRecord->style & WS_GROUP) != 0;
        if (startsGroup) {
            // `found` is set after this test, so a button that carries WS_GROUP itself starts its
            // group instead of ending it.
            if (found)
                break;
            group.clear();
        }
        group.push_back(sibling);
        found = found || sibling == button;
    }
    return group;
}

} // namespace

const MessageTable& ButtonControl::GetThisMessageMap() {
    // Built once, and chained to CButton's table for messages not listed here. A double click
    // shares the handler of a single press, so the second of two quick clicks counts as a press
    // too.
    static const MessageTable table{&CButton::GetThisMessageMap(),
                                    {
                                        On<WM_NCHITTEST>(&ButtonControl::OnNcHitTest),
                                        On<WM_GETDLGCODE>(&ButtonControl::OnGetDlgCode),
                                        OnMessage(BM_GETCHECK, &ButtonControl::OnGetCheck),
                                        OnMessage(BM_SETCHECK, &ButtonControl::OnSetCheck),
                                        OnMessage(BM_GETSTATE, &ButtonControl::OnGetState),
                                        OnMessage(BM_SETSTATE, &ButtonControl::OnSetState),
                                        OnMessage(BM_SETSTYLE, &ButtonControl::OnSetStyle),
                                        OnMessage(BM_CLICK, &ButtonControl::OnClickMessage),
                                        OnMessage(BM_SETIMAGE, &ButtonControl::OnSetImage),
                                        OnMessage(BM_GETIMAGE, &ButtonControl::OnGetImage),
                                        OnMessage(WM_SETTEXT, &ButtonControl::OnSetText),
                                        On<WM_LBUTTONDOWN>(&ButtonControl::OnLButtonDown),
                                        On<WM_LBUTTONDBLCLK>(&ButtonControl::OnLButtonDown),
                                        On<WM_MOUSEMOVE>(&ButtonControl::OnMouseMove),
                                        On<WM_LBUTTONUP>(&ButtonControl::OnLButtonUp),
                                        On<WM_CAPTURECHANGED>(&ButtonControl::OnCaptureChanged),
                                        On<WM_KEYDOWN>(&ButtonControl::OnKeyDown),
                                        On<WM_KEYUP>(&ButtonControl::OnKeyUp),
                                        On<WM_SETFOCUS>(&ButtonControl::OnSetFocus),
                                        On<WM_KILLFOCUS>(&ButtonControl::OnKillFocus),
                                        On<WM_ENABLE>(&ButtonControl::OnEnable),
                                        On<WM_ERASEBKGND>(&ButtonControl::OnEraseBkgnd),
                                        On<WM_PAINT>(&ButtonControl::OnPaint),
                                    }};
    return table;
}

bool ButtonControl::IsCheckable() const {
    switch (ButtonType()) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return true;
    default:
        return false;
    }
}

LRESULT ButtonControl::OnNcHitTest(CPoint) {
    // A group box is only a frame: clicks reach the controls inside it.
    return ButtonType() == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
}

UINT ButtonControl::OnGetDlgCode() {
    switch (ButtonType()) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

LRESULT ButtonControl::OnGetCheck(WPARAM, LPARAM) {
    return static_cast<LRESULT>(m_check);
}

LRESULT ButtonControl::OnSetCheck(WPARAM check, LPARAM) {
    // Other button types ignore the message, so their check stays as it was; the answer is 0
    // either way.
    if (IsCheckable())
        ChangeCheck(static_cast<UINT>(check) & (BST_CHECKED | BST_INDETERMINATE));
    return 0;
}

LRESULT ButtonControl::OnGetState(WPARAM, LPARAM) {
    return static_cast<LRESULT>(m_check | (m_pushed ? BST_PUSHED : 0) | (m_focused ? BST_FOCUS : 0));
}

LRESULT ButtonControl::OnSetState(WPARAM pushed, LPARAM) {
    SetPushed(pushed != 0);
    return 0;
}

LRESULT ButtonControl::OnSetStyle(WPARAM style, LPARAM redraw) {
    // Swaps just the type bits; the other style bits and m_check survive the change of type.
    ModifyStyle(BS_TYPEMASK, static_cast<DWORD>(style) & BS_TYPEMASK);
    if (redraw != 0)
        Invalidate();
    return 0;
}

LRESULT ButtonControl::OnClickMessage(WPARAM, LPARAM) {
    if (!IsWindowEnabled() || ButtonType() == BS_GROUPBOX)
        return 0;
    // Through the window's own message chain, so a subclass sees the press and the release.
    CRect client;
    // The centre is used so that the release passes the inside test of OnLButtonUp.
    GetClientRect(&client);
    const LPARAM centre = client.CenterPoint().ToLParam();
    ::SendMessage(m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    ::SendMessage(m_hWnd, WM_LBUTTONUP, 0, centre);
    return 0;
}

LRESULT ButtonControl::OnSetImage(WPARAM type, LPARAM handle) {
    if (type != IMAGE_BITMAP)
        return 0;
    // The earlier handle goes back to the caller and is not deleted here. The button shares the
    // picture itself through m_picture.
    const HBITMAP previous = m_bitmapHandle;
    m_bitmapHandle = reinterpret_cast<HBITMAP>(handle);
    m_picture = CBitmap::PictureOf(m_bitmapHandle);
    Redraw(ODA_DRAWENTIRE);
    NotifyObservers(ControlAspect::Image);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT ButtonControl::OnGetImage(WPARAM type, LPARAM) {
    return type == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(m_bitmapHandle) : 0;
}

LRESULT ButtonControl::OnSetText(WPARAM, LPARAM text) {
    SetOwnText(TextOf(text));
    Redraw(ODA_DRAWENTIRE);
    return TRUE;
}

void ButtonControl::OnLButtonDown(UINT, CPoint) {
    if (ButtonType() == BS_GROUPBOX)
        return;
    SetFocus();
    m_tracking = true;
    SetCapture();
    SetPushed(true);
}

void ButtonControl::OnMouseMove(UINT, CPoint point) {
    if (!m_tracking)
        return;
    CRect client;
    GetClientRect(&client);
    // With the capture held, moves outside the button arrive as well: the button pops up when the
    // pointer leaves and goes down again when it returns.
    SetPushed(client.PtInRect(point));
}

void ButtonControl::OnLButtonUp(UINT, CPoint point) {
    if (!m_tracking)
        return;
    // Cleared before the capture is released, so that OnCaptureChanged does not take this release
    // for a cancelled press.
    m_tracking = false;
    CRect client;
    GetClientRect(&client);
    // Must be read before SetPushed(false) clears m_pushed. Clicked comes last, when the press
    // state and the capture are already given up, since the parent may do anything in its handler.
    const bool inside = m_pushed && client.PtInRect(point);
    SetPushed(false);
    ::ReleaseCapture();
    if (inside)
        Clicked();
}

void ButtonControl::OnCaptureChanged(CWnd*) {
    // The capture was lost in mid-press: the button pops up and no click follows.
    if (m_tracking) {
        m_tracking = false;
        SetPushed(false);
    }
}

void ButtonControl::OnKeyDown(UINT key, UINT, UINT) {
    if (key != VK_SPACE || ButtonType() == BS_GROUPBOX)
        return;
    // Key repeat lands here again while the bar is held; SetPushed then finds nothing to change.
    m_spaceDown = true;
    SetPushed(true);
}

void ButtonControl::OnKeyUp(UINT key, UINT, UINT) {
    if (key != VK_SPACE || !m_spaceDown)
        return;
    m_spaceDown = false;
    // Saved before the button pops up. If something else has released it meanwhile, such as
    // BM_SETSTATE with 0, the key coming up makes no click.
    const bool pushed = m_pushed;
    SetPushed(false);
    if (pushed)
        Clicked();
}

void ButtonControl::OnSetFocus(CWnd*) {
    m_focused = true;
    Redraw(ODA_FOCUS);
    if (HasStyle(BS_NOTIFY))
        NotifyParent(BN_SETFOCUS);
}

void ButtonControl::OnKillFocus(CWnd*) {
    m_focused = false;
    m_spaceDown = false;
    // Losing the focus cancels a space bar press, but a mouse press goes on until its release or
    // the loss of the capture.
    if (!m_tracking)
        SetPushed(false);
    Redraw(ODA_FOCUS);
    if (HasStyle(BS_NOTIFY))
        NotifyParent(BN_KILLFOCUS);
}

void ButtonControl::OnEnable(BOOL) {
    Redraw(ODA_DRAWENTIRE);
}

BOOL ButtonControl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void ButtonControl::OnPaint() {
    // Constructed for every type, even where nothing is drawn, because it validates the update
    // region; without that WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (ButtonType() != BS_OWNERDRAW)
        return;
    DRAWITEMSTRUCT drawItem;
    drawItem.CtlType = ODT_BUTTON;
    drawItem.CtlID = ControlId();
    // No pending action means the repaint was not asked for by Redraw, so the whole button is
    // drawn.
    drawItem.itemAction = m_pendingAction != 0 ? m_pendingAction : ODA_DRAWENTIRE;
    drawItem.itemState = DrawState();
    drawItem.hwndItem = m_hWnd;
    drawItem.hDC = dc.GetSafeHdc();
    GetClientRect(&drawItem.rcItem);
    // Reset before the parent draws, so an action that Redraw records during WM_DRAWITEM is kept
    // for the next paint.
    m_pendingAction = 0;
    ::SendMessage(ParentWindow(), WM_DRAWITEM, drawItem.CtlID, reinterpret_cast<LPARAM>(&drawItem));
}

void ButtonControl::Clicked() {
    // Kept in a local because the messages below run foreign handlers that may destroy the window;
    // IsWindow is asked before any member is used again.
    const HWND self = m_hWnd;
    switch (ButtonType()) {
    // The check goes through BM_SETCHECK rather than ChangeCheck, so a subclass sees it. The types
    // without a case here, manual check boxes among them, just notify the parent.
    case BS_AUTOCHECKBOX:
        ::SendMessage(self, BM_SETCHECK, m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    // Cycles unchecked, checked, indeterminate: 0 to 1, 1 to 2, and 2 to 3 % 3 = 0.
    case BS_AUTO3STATE:
        ::SendMessage(self, BM_SETCHECK, (m_check + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        MarkInGroup();
        break;
    default:
        break;
    }
    if (::IsWindow(self))
        NotifyParent(BN_CLICKED);
}

void ButtonControl::MarkInGroup() {
    const HWND self = m_hWnd;
    ::SendMessage(self, BM_SETCHECK, BST_CHECKED, 0);
    // GroupOf returns its own vector, so handlers that change the parent's children do not disturb
    // the loop. Siblings of another type, manual radio buttons included, keep their check.
    for (HWND sibling : GroupOf(self)) {
        const ButtonControl* other = ControlBehaviour<ButtonControl>(sibling);
        if (sibling != self && other != nullptr && other->ButtonType() == BS_AUTORADIOBUTTON)
            ::SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void ButtonControl::SetPushed(bool pushed) {
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    Redraw(ODA_SELECT);
    NotifyObservers(ControlAspect::Pushed);
}

void ButtonControl::ChangeCheck(UINT check) {
    if (m_check == check)
        return;
    m_check = check;
    Redraw(ODA_SELECT);
    NotifyObservers(ControlAspect::Check);
}

void ButtonControl::Redraw(UINT action) {
    if (ButtonType() != BS_OWNERDRAW)
        return;
    // Two different actions before one paint merge into a full draw: a click that brings the focus
    // records ODA_FOCUS, then ODA_SELECT, and leaves ODA_DRAWENTIRE.
    m_pendingAction = m_pendingAction == 0 || m_pendingAction == action ? action : ODA_DRAWENTIRE;
    Invalidate(FALSE);
}

UINT ButtonControl::DrawState() const {
    UINT state = 0;
    if (m_pushed)
        state |= ODS_SELECTED;
    if (m_focused)
        state |= ODS_FOCUS;
    if (!IsWindowEnabled())
        state |= ODS_DISABLED;
    // The indeterminate check sets no bit here.
    if (m_check == BST_CHECKED)
        state |= ODS_CHECKED;
    return state;
}
