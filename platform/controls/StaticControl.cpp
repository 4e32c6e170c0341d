/*
 * Runs a static control: window messages arrive through the message table, change the text or the
 * picture, and invalidate the window so that OnPaint redraws it. The style type read from the
 * window picks one of three painters, for pictures, text, or frames and rectangles. Picture
 * changes go through SetPicture, which keeps the bitmap handle and the drawable picture in step.
 * The text is not stored here but in the window's own record, and is read again at each paint.
 */
#include "platform/controls/StaticControl.h"

#include "platform/controls/CBitmap.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/SystemColours.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

// Built once, on the first call, and chained to the table of CStatic, which comes into play for
// messages not listed here.
const MessageTable& StaticControl::GetThisMessageMap() {
    static const MessageTable table{&CStatic::GetThisMessageMap(),
                                    {
                                        On<WM_CREATE>(&StaticControl::OnCreate),
                                        On<WM_NCHITTEST>(&StaticControl::OnNcHitTest),
                                        On<WM_GETDLGCODE>(&StaticControl::OnGetDlgCode),
                                        On<WM_LBUTTONDOWN>(&StaticControl::OnLButtonDown),
                                        On<WM_LBUTTONDBLCLK>(&StaticControl::OnLButtonDblClk),
                                        On<WM_ENABLE>(&StaticControl::OnEnable),
                                        OnMessage(WM_SETTEXT, &StaticControl::OnSetText),
                                        OnMessage(STM_SETIMAGE, &StaticControl::OnSetImage),
                                        OnMessage(STM_GETIMAGE, &StaticControl::OnGetImage),
                                        On<WM_ERASEBKGND>(&StaticControl::OnEraseBkgnd),
                                        On<WM_PAINT>(&StaticControl::OnPaint),
                                    }};
    return table;
}

UINT StaticControl::TextFormat() const {
    UINT format = DT_LEFT | DT_WORDBREAK;
    switch (StaticType()) {
    case SS_CENTER:
        format = DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format = DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        format = DT_LEFT | DT_SINGLELINE;
        break;
    default:
        break;
    }
    // DT_VCENTER works only on single-line text, so wrapping has to go. SS_CENTER with
    // SS_CENTERIMAGE starts as DT_CENTER | DT_WORDBREAK and ends as DT_CENTER | DT_VCENTER |
    // DT_SINGLELINE.
    if (HasStyle(SS_CENTERIMAGE))
        format = (format & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
    if (HasStyle(SS_NOPREFIX))
        format |= DT_NOPREFIX;
    if (HasStyle(SS_ENDELLIPSIS))
        format |= DT_END_ELLIPSIS;
    return format;
}

// Returns 0 on every path, since -1 would cancel the window's creation. The handle stays null for
// a picture loaded here, so STM_GETIMAGE answers 0 until STM_SETIMAGE supplies one.
int StaticControl::OnCreate(LPCREATESTRUCT create) {
    if (StaticType() != SS_BITMAP || create->lpszName == nullptr || *create->lpszName == '\0')
        return 0;
    // A bitmap static names its picture resource in its text and takes the picture's size.
    SetPicture(nullptr, ResourceChain::LoadBitmap(ResourceId(create->lpszName)));
    // With SS_CENTERIMAGE the window keeps its size and PaintPicture centres the picture in it. A
    // null picture also leaves the size alone.
    if (m_picture != nullptr && !HasStyle(SS_CENTERIMAGE))
        SetWindowPos(nullptr, 0, 0, m_picture->Width(), m_picture->Height(), SWP_NOMOVE | SWP_NOZORDER);
    return 0;
}

// HTTRANSPARENT makes the system look for another window of the same thread under the point, which
// then gets the mouse message.
LRESULT StaticControl::OnNcHitTest(CPoint) {
    return HasStyle(SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
}

UINT StaticControl::OnGetDlgCode() {
    return DLGC_STATIC;
}

void StaticControl::OnLButtonDown(UINT, CPoint) {
    if (HasStyle(SS_NOTIFY))
        NotifyParent(STN_CLICKED);
}

void StaticControl::OnLButtonDblClk(UINT, CPoint) {
    if (HasStyle(SS_NOTIFY))
        NotifyParent(STN_DBLCLK);
}

// The repaint does not depend on SS_NOTIFY, because PaintText picks the text colour by the enabled
// state.
void StaticControl::OnEnable(BOOL enabled) {
    if (HasStyle(SS_NOTIFY))
        NotifyParent(enabled ? STN_ENABLE : STN_DISABLE);
    Invalidate();
}

// SetOwnText calls the default handling directly; sending WM_SETTEXT instead would come back here
// without end. A null pointer stores an empty text. The picture of a bitmap static is not
// reloaded.
LRESULT StaticControl::OnSetText(WPARAM, LPARAM lParam) {
    SetOwnText(TextOf(lParam));
    Invalidate();
    return TRUE;
}

LRESULT StaticControl::OnSetImage(WPARAM type, LPARAM handle) {
    if (type != IMAGE_BITMAP)
        return 0;
    // Read before SetPicture overwrites it. The old bitmap is handed back to the sender and not
    // deleted here.
    const HBITMAP previous = m_bitmapHandle;
    const auto bitmap = reinterpret_cast<HBITMAP>(handle);
    SetPicture(bitmap, CBitmap::PictureOf(bitmap));
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT StaticControl::OnGetImage(WPARAM type, LPARAM) {
    return type == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(m_bitmapHandle) : 0;
}

BOOL StaticControl::OnEraseBkgnd(CDC*) {
    // The painting fills its own background.
    return TRUE;
}

void StaticControl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    switch (StaticType()) {
    case SS_BITMAP:
        PaintPicture(dc, client);
        break;
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        PaintText(dc, client);
        break;
    default:
        PaintShape(dc, client);
        break;
    }
    // Drawn last so that the edge lies over the content; shadow at the top left and highlight at
    // the bottom right make it look sunken.
    if (HasStyle(SS_SUNKEN))
        dc.Draw3dRect(&client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void StaticControl::SetPicture(HBITMAP handle, std::shared_ptr<const Bitmap> picture) {
    m_bitmapHandle = handle;
    m_picture = std::move(picture);
    Invalidate();
    NotifyObservers(ControlAspect::Image);
}

void StaticControl::PaintPicture(CDC& dc, const CRect& client) const {
    if (m_picture == nullptr)
        return;
    const CRect source(0, 0, m_picture->Width(), m_picture->Height());
    CRect destination = source;
    // The picture is never scaled. A 32x32 picture in a 100x60 client moves by (34, 14); one
    // larger than the client gets a negative offset and overhangs on both sides.
    if (HasStyle(SS_CENTERIMAGE))
        destination.OffsetRect((client.Width() - source.Width()) / 2,
                               (client.Height() - source.Height()) / 2);
    dc.DrawPicture(m_picture, source, destination, std::nullopt);
}

void StaticControl::PaintText(CDC& dc, const CRect& client) const {
    // The parent (or, by reflection, a subclass of this static) chooses the colours and the brush.
    const auto brush = reinterpret_cast<HBRUSH>(::SendMessage(ParentWindow(), WM_CTLCOLORSTATIC,
                                                              reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                              reinterpret_cast<LPARAM>(m_hWnd)));
    if (brush != nullptr)
        dc.FillRect(&client, brush);
    // Must follow the WM_CTLCOLORSTATIC message, in which the parent may set its own text colour
    // on this DC; grey then wins for a disabled static.
    if (!IsWindowEnabled())
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    CRect textRect = client;
    dc.DrawText(CString(OwnText()), &textRect, TextFormat());
}

void StaticControl::PaintShape(CDC& dc, const CRect& client) const {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    switch (StaticType()) {
    case SS_ETCHEDFRAME:
        dc.Draw3dRect(&client, shadow, highlight);
        break;
    case SS_ETCHEDHORZ:
        // A height of 2 leaves just a shadow line with a highlight line below it, which reads as a
        // groove.
        dc.Draw3dRect(client.left, client.top, client.Width(), 2, shadow, highlight);
        break;
    case SS_ETCHEDVERT:
        dc.Draw3dRect(client.left, client.top, 2, client.Height(), shadow, highlight);
        break;
    case SS_BLACKRECT:
        dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOWFRAME));
        break;
    case SS_GRAYRECT:
        dc.FillSolidRect(&client, shadow);
        break;
    case SS_WHITERECT:
        dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
        break;
    case SS_BLACKFRAME:
        dc.Draw3dRect(&client, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        break;
    case SS_GRAYFRAME:
        dc.Draw3dRect(&client, shadow, shadow);
        break;
    case SS_WHITEFRAME:
        dc.Draw3dRect(&client, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW));
        break;
    default:
        break;
    }
}
