#include "platform/frames/CToolBar.h"

#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CToolBarCmdUI.h"
#include "platform/frames/CommandPrompt.h"
#include "platform/gdi/SystemColours.h"
#include "platform/resources/Bitmap.h"
#include "platform/resources/ResourceChain.h"
#include "platform/resources/ToolbarTemplate.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"

const CRuntimeClass CToolBar::runtimeClass = RuntimeClassFor<CToolBar, CControlBar>("CToolBar");

const MessageTable& CToolBar::GetThisMessageMap() {
    static const MessageTable table{&CControlBar::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&CToolBar::OnPaint),
                                        On<WM_LBUTTONDOWN>(&CToolBar::OnLButtonDown),
                                        On<WM_LBUTTONUP>(&CToolBar::OnLButtonUp),
                                        On<WM_MOUSEMOVE>(&CToolBar::OnMouseMove),
                                        On<WM_CAPTURECHANGED>(&CToolBar::OnCaptureChanged),
                                    }};
    return table;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateBar(nullptr, style, CRect(0, 0, 0, 0), parent, id);
}

BOOL CToolBar::LoadToolBar(const ResourceId& resource) {
    const std::shared_ptr<const ToolbarTemplate> toolbar = ResourceChain::FindToolbar(resource);
    std::shared_ptr<const Bitmap> pictures = ResourceChain::LoadBitmap(resource);
    // Both the button list and the picture must be found before anything is changed, so a failed
    // load leaves the bar as it was.
    if (toolbar == nullptr || pictures == nullptr)
        return FALSE;
    return LoadFromTemplate(*toolbar, std::move(pictures));
}

BOOL CToolBar::LoadFromTemplate(const ToolbarTemplate& toolbar, std::shared_ptr<const Bitmap> pictures) {
    const CSize image(toolbar.buttonWidth, toolbar.buttonHeight);
    SetSizes(image + kButtonMargin, image);
    SetBitmap(std::move(pictures));
    return SetButtons(toolbar.buttons.data(), static_cast<int>(toolbar.buttons.size()));
}

BOOL CToolBar::LoadBitmap(const ResourceId& resource) {
    std::shared_ptr<const Bitmap> pictures = ResourceChain::LoadBitmap(resource);
    if (pictures == nullptr)
        return FALSE;
    SetBitmap(std::move(pictures));
    return TRUE;
}

void CToolBar::SetBitmap(std::shared_ptr<const Bitmap> pictures) {
    m_pictures = std::move(pictures);
    // The greyed copy was made from the previous bitmap, so it is dropped here and built again
    // when a disabled button is next drawn.
    m_disabledPictures.reset();
    ButtonsChanged(false);
}

// Separators use up no picture: the ids 101, ID_SEPARATOR, 102 get picture 0, none, and picture 1.
// With `ids` null the bar gets `count` separators, to be filled in later through SetButtonInfo.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    m_buttons.clear();
    int image = 0;
    for (int index = 0; index < count; ++index) {
        Button button;
        button.id = ids != nullptr ? ids[index] : ID_SEPARATOR;
        if (button.id == ID_SEPARATOR)
            button.style = TBBS_SEPARATOR;
        else
            button.image = image++;
        m_buttons.push_back(button);
    }
    // Both are indexes into the list just replaced, so they must not survive it.
    m_trackedButton = -1;
    m_hoveredButton = -1;
    ButtonsChanged(true);
    return TRUE;
}

void CToolBar::SetSizes(CSize button, CSize image) {
    m_buttonSize = button;
    m_imageSize = image;
    ButtonsChanged(true);
}

// Answers 0 for a separator and for an index out of range, so callers can pass the -1 of a failed
// hit test.
UINT CToolBar::GetItemID(int index) const {
    const Button* button = GetButton(index);
    return button == nullptr || button->style == TBBS_SEPARATOR ? 0 : button->id;
}

int CToolBar::CommandToIndex(UINT id) const {
    for (int index = 0; index < GetCount(); ++index) {
        if (GetItemID(index) == id && id != ID_SEPARATOR)
            return index;
    }
    return -1;
}

// Adds up the lengths of the visible buttons before `index`, along the bar's direction. After one
// visible button 24 wide and one hidden button, the next starts at kBorder + 24. A hidden button
// or an index out of range leaves the rectangle empty, which HitTest and DrawButton rely on.
void CToolBar::GetItemRect(int index, LPRECT rect) const {
    *rect = CRect(0, 0, 0, 0);
    const bool vertical = IsVertical();
    int offset = kBorder;
    for (int current = 0; current < GetCount(); ++current) {
        const Button& button = m_buttons[static_cast<std::size_t>(current)];
        if ((button.state & TBSTATE_HIDDEN) != 0)
            continue;
        const bool separator = button.style == TBBS_SEPARATOR;
        const int length = separator ? kSeparatorWidth : (vertical ? m_buttonSize.cy : m_buttonSize.cx);
        if (current == index) {
            *rect = vertical ? CRect(kBorder, offset, kBorder + m_buttonSize.cx, offset + length)
                             : CRect(offset, kBorder, offset + length, kBorder + m_buttonSize.cy);
            return;
        }
        offset += length;
    }
}

int CToolBar::HitTest(CPoint point) const {
    for (int index = 0; index < GetCount(); ++index) {
        CRect rect;
        GetItemRect(index, &rect);
        if (rect.PtInRect(point) && GetItemID(index) != ID_SEPARATOR)
            return index;
    }
    return -1;
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
    const Button* button = GetButton(index);
    id = button != nullptr ? button->id : 0;
    style = button != nullptr ? button->style : 0;
    image = button != nullptr ? button->image : -1;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    if (GetButton(index) == nullptr)
        return;
    Button& button = m_buttons[static_cast<std::size_t>(index)];
    // Only a change between separator and button alters the length of the bar; other style changes
    // need just a repaint.
    const bool extentChanged = (button.style == TBBS_SEPARATOR) != (style == TBBS_SEPARATOR);
    button.id = id;
    button.style = style;
    button.image = image;
    ButtonsChanged(extentChanged);
}

UINT CToolBar::GetButtonStyle(int index) const {
    const Button* button = GetButton(index);
    return button != nullptr ? button->style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    if (const Button* button = GetButton(index))
        SetButtonInfo(index, button->id, style, button->image);
}

UINT CToolBar::GetButtonState(int index) const {
    const Button* button = GetButton(index);
    return button != nullptr ? button->state : 0;
}

void CToolBar::SetButtonState(int index, UINT state) {
    if (GetButton(index) == nullptr)
        return;
    Button& button = m_buttons[static_cast<std::size_t>(index)];
    // Mouse moves during a press set the same state again and again; stopping here spares a
    // repaint and a notification each time.
    if (button.state == state)
        return;
    // The exclusive or keeps the bits that differ, so this is true only when the button is being
    // shown or hidden.
    const bool extentChanged = ((button.state ^ state) & TBSTATE_HIDDEN) != 0;
    button.state = state;
    ButtonsChanged(extentChanged);
}

const CToolBar::Button* CToolBar::GetButton(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &m_buttons[static_cast<std::size_t>(index)];
}

CString CToolBar::GetButtonToolTip(int index) const {
    const UINT id = GetItemID(index);
    return id == ID_SEPARATOR ? CString() : CommandPrompt::ToolTip(id);
}

// Adds up lengths by the same rules as GetItemRect, and the two must stay in step or buttons fall
// outside the bar. Two buttons 24 wide and one separator need 2 * kBorder + 48 + kSeparatorWidth
// horizontally. When stretched, wholeLength replaces that sum.
CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    int length = 2 * kBorder;
    for (const Button& button : m_buttons) {
        if ((button.state & TBSTATE_HIDDEN) == 0)
            length += button.style == TBBS_SEPARATOR ? kSeparatorWidth
                                                     : (horizontal ? m_buttonSize.cx : m_buttonSize.cy);
    }
    const int along = stretch ? wholeLength : length;
    if (horizontal)
        return CSize(along, m_buttonSize.cy + 2 * kBorder);
    return CSize(m_buttonSize.cx + 2 * kBorder, along);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    for (int index = 0; index < GetCount(); ++index) {
        if (GetItemID(index) == ID_SEPARATOR)
            continue;
        // The element lives for one update only and finds its button by index.
        CToolBarCmdUI element(this, static_cast<UINT>(index));
        element.DoUpdate(target, disableIfNoHandler);
    }
}

bool CToolBar::IsVertical() const {
    return (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
}

bool CToolBar::IsUsable(int index) const {
    const Button* button = GetButton(index);
    return button != nullptr && button->style != TBBS_SEPARATOR && (button->state & TBSTATE_ENABLED) != 0 &&
           (button->state & TBSTATE_HIDDEN) == 0;
}

void CToolBar::ButtonsChanged(bool extentChanged) {
    if (m_hWnd == nullptr)
        return;
    Invalidate();
    CWindowSession::Current().Observers().NotifyStateChanged(m_hWnd,
                                                             static_cast<int>(FrameAspect::ToolBarButtons));
    if (CFrameWnd* frame = GetDockingFrame(); extentChanged && frame != nullptr)
        frame->RecalcLayout();
}

void CToolBar::SetPressed(int index, bool pressed) {
    const UINT state = GetButtonState(index);
    SetButtonState(index, pressed ? (state | TBSTATE_PRESSED) : (state & ~TBSTATE_PRESSED));
}

void CToolBar::Click(int index) {
    const Button& button = m_buttons[static_cast<std::size_t>(index)];
    // The check mark is flipped before the command is sent, so a handler that reads the button
    // state sees the new one.
    if ((button.style & TBBS_CHECKBOX) != 0)
        SetButtonState(index, button.state ^ TBSTATE_CHECKED);
    const UINT id = button.id;
    if (CWnd* target = GetCommandTarget())
        target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CToolBar::ShowPrompt(int index) {
    CWnd* target = GetCommandTarget();
    if ((m_dwStyle & CBRS_FLYBY) == 0 || target == nullptr)
        return;
    // A negative index means the mouse is over no button, which brings back the idle message.
    const UINT id = index >= 0 ? GetItemID(index) : AFX_IDS_IDLEMESSAGE;
    target->SendMessage(WM_SETMESSAGESTRING, id);
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    for (int index = 0; index < GetCount(); ++index)
        DrawButton(dc, index);
}

void CToolBar::DrawButton(CDC& dc, int index) const {
    const Button& button = m_buttons[static_cast<std::size_t>(index)];
    CRect rect;
    GetItemRect(index, &rect);
    // Hidden buttons have an empty rectangle and are skipped here.
    if (rect.IsRectEmpty())
        return;
    if (button.style == TBBS_SEPARATOR) {
        const int middle = IsVertical() ? rect.CenterPoint().y : rect.CenterPoint().x;
        const CRect groove = IsVertical() ? CRect(rect.left, middle - 1, rect.right, middle + 1)
                                          : CRect(middle - 1, rect.top, middle + 1, rect.bottom);
        dc.Draw3dRect(&groove, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    const bool sunken = (button.state & (TBSTATE_PRESSED | TBSTATE_CHECKED)) != 0;
    if (sunken)
        dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    if (m_pictures == nullptr || button.image < 0)
        return;
    const bool enabled = (button.state & TBSTATE_ENABLED) != 0;
    // The pictures lie side by side in one strip: with images 16 wide, picture 2 covers x from 32
    // to 48.
    const CRect source(button.image * m_imageSize.cx, 0, (button.image + 1) * m_imageSize.cx, m_imageSize.cy);
    // Centres the picture in the button: 16 wide in a button of 24 leaves 4 on the left. A sunken
    // button shifts it by one pixel right and down below.
    CRect destination(CPoint(rect.left + (rect.Width() - m_imageSize.cx) / 2,
                             rect.top + (rect.Height() - m_imageSize.cy) / 2),
                      m_imageSize);
    if (sunken)
        destination.OffsetRect(1, 1);
    dc.DrawPicture(enabled ? m_pictures : DisabledPictures(), source, destination, kTransparentColour);
}

// Builds the greyed bitmap on first use and keeps it until SetBitmap. Work is done on a copy, so
// the shared original stays untouched, and transparent pixels are left alone so that the
// background still shows through.
std::shared_ptr<const Bitmap> CToolBar::DisabledPictures() const {
    if (m_disabledPictures == nullptr && m_pictures != nullptr) {
        auto grey = std::make_shared<Bitmap>(*m_pictures);
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        for (int y = 0; y < grey->Height(); ++y) {
            for (int x = 0; x < grey->Width(); ++x) {
                if (grey->Pixel(x, y) != kTransparentColour)
                    grey->SetPixel(x, y, shadow);
            }
        }
        m_disabledPictures = std::move(grey);
    }
    return m_disabledPictures;
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    const int index = HitTest(point);
    // A miss gives -1, which IsUsable also rejects, so separators, disabled buttons and empty
    // space start no press.
    if (!IsUsable(index))
        return;
    m_trackedButton = index;
    SetPressed(index, true);
    SetCapture();
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    const int hit = HitTest(point);
    // While a press is tracked, the button looks pressed only with the mouse over it: dragging off
    // releases it and dragging back presses it again.
    if (m_trackedButton >= 0)
        SetPressed(m_trackedButton, hit == m_trackedButton);
    // The prompt is sent only when the button under the mouse changes, not on every move.
    if (hit != m_hoveredButton) {
        m_hoveredButton = hit;
        ShowPrompt(hit);
    }
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    const int index = m_trackedButton;
    if (index < 0)
        return;
    // Cleared before ReleaseCapture, so that OnCaptureChanged finds no press left to cancel.
    m_trackedButton = -1;
    SetPressed(index, false);
    ReleaseCapture();
    // Usability is checked again because the button may have been disabled or hidden during the
    // press. The click comes last, after the press has been fully undone, since its handler may
    // change the bar.
    if (HitTest(point) == index && IsUsable(index))
        Click(index);
}

void CToolBar::OnCaptureChanged(CWnd* window) {
    // Losing the capture to another window cancels the press without a click.
    if (window != this && m_trackedButton >= 0) {
        SetPressed(m_trackedButton, false);
        m_trackedButton = -1;
    }
}
