/*
 * Turns drawing calls into display items appended to a target list, without painting anything.
 * Selecting an object copies its colour or description into the current state, and drawing calls
 * copy what they need from that state into each item, so later state changes leave recorded items
 * alone. SaveDC and RestoreDC stack whole copies of the state. A separate registry of living
 * contexts lets a raw handle be checked before it is used as a pointer.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/gdi/GdiObjectTable.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace {

// The set of contexts now alive, filled by the CDC constructor and emptied by its destructor. The
// mutex guards the set only, not the contexts in it.
class LiveDeviceContexts {
public:
    static LiveDeviceContexts& Instance() {
        static LiveDeviceContexts live;
        return live;
    }
    void Add(CDC* dc) {
        std::lock_guard lock(m_mutex);
        m_live.insert(dc);
    }
    void Remove(CDC* dc) {
        std::lock_guard lock(m_mutex);
        m_live.erase(dc);
    }
    bool Contains(CDC* dc) const {
        std::lock_guard lock(m_mutex);
        return m_live.count(dc) != 0;
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_set<CDC*> m_live;
};

// Splits at each '\n' without copying, so the views are valid only as long as `text` is. Empty
// text gives one empty line, and "a\n" gives two, "a" and an empty one. With DT_SINGLELINE the
// whole text is one line, newlines included.
std::vector<std::string_view> Lines(std::string_view text, UINT format) {
    std::vector<std::string_view> lines;
    if ((format & DT_SINGLELINE) != 0) {
        lines.push_back(text);
        return lines;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

// The handle is the object's own address, which FromHandle relies on. A `target` passed in is not
// owned and must outlive the context.
CDC::CDC(DisplayList* target)
    : m_hDC(reinterpret_cast<HDC>(this))
    , m_target(target != nullptr ? target : &m_ownList) {
    LiveDeviceContexts::Instance().Add(this);
}

CDC::~CDC() {
    LiveDeviceContexts::Instance().Remove(this);
}

CDC* CDC::FromHandle(HDC dc) {
    CDC* candidate = reinterpret_cast<CDC*>(dc);
    // The pointer is only compared with the registered addresses, never dereferenced, so a stale
    // handle yields nullptr.
    return dc != nullptr && LiveDeviceContexts::Instance().Contains(candidate) ? candidate : nullptr;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return std::exchange(m_state.bkColour, colour);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return std::exchange(m_state.textColour, colour);
}

int CDC::SetBkMode(int mode) {
    return std::exchange(m_state.bkMode, mode);
}

CFont* CDC::SelectObject(CFont* font) {
    std::optional<FontDescription> description;
    if (font != nullptr)
        description = font->GetDescription();
    // The description is a copy, so deleting the font later does not change the text drawn here. A
    // font holding no object draws with the default description.
    m_state.font = description.value_or(FontDescription{});
    return std::exchange(m_state.fontObject, font);
}

CBrush* CDC::SelectObject(CBrush* brush) {
    // No brush means white, but a brush that holds no object leaves no colour, and Rectangle then
    // skips the fill.
    m_state.brushColour = brush != nullptr ? brush->GetColour() : std::optional<COLORREF>(RGB(255, 255, 255));
    return std::exchange(m_state.brushObject, brush);
}

CPen* CDC::SelectObject(CPen* pen) {
    std::optional<GdiObjectTable::Record> record;
    if (pen != nullptr)
        record = GdiObjectTable::Instance().Find(pen->GetSafeHandle());
    // A null pen and a pen without a record both give a solid black line one pixel wide.
    m_state.penColour = record ? record->colour : RGB(0, 0, 0);
    m_state.penWidth = record ? record->penWidth : 1;
    m_state.penStyle = record ? record->penStyle : PS_SOLID;
    return std::exchange(m_state.penObject, pen);
}

void CDC::AddFill(const CRect& rect, COLORREF colour) {
    DisplayItem item;
    item.kind = DisplayItemKind::FillRect;
    item.rect = rect;
    item.colour = colour;
    m_target->Add(std::move(item));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
    if (rect == nullptr)
        return;
    // A null rectangle returns before this, leaving the background colour as it was.
    SetBkColor(colour);
    AddFill(*rect, colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, colour);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    FillRect(rect, brush != nullptr ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::FillRect(LPCRECT rect, HBRUSH brush) {
    const std::optional<COLORREF> colour = GdiObjectTable::Instance().BrushColour(brush);
    // A handle for which the table has no brush colour draws nothing. Unlike FillSolidRect, this
    // leaves the background colour alone.
    if (rect != nullptr && colour)
        AddFill(*rect, *colour);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    const std::optional<COLORREF> colour = brush != nullptr ? brush->GetColour() : std::nullopt;
    if (rect == nullptr || !colour)
        return;
    DisplayItem item;
    item.kind = DisplayItemKind::FrameRect;
    item.rect = *rect;
    item.colour = *colour;
    m_target->Add(std::move(item));
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect == nullptr)
        return;
    DisplayItem item;
    item.kind = DisplayItemKind::Edge3d;
    item.rect = *rect;
    item.colour = topLeft;
    item.secondColour = bottomRight;
    m_target->Add(std::move(item));
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    const CRect rect(x, y, x + cx, y + cy);
    Draw3dRect(&rect, topLeft, bottomRight);
}

BOOL CDC::Rectangle(LPCRECT rect) {
    if (rect == nullptr)
        return FALSE;
    // The fill is recorded before the frame so that the frame lies on top of it. PS_NULL leaves
    // out the frame only.
    if (m_state.brushColour)
        AddFill(*rect, *m_state.brushColour);
    if (m_state.penStyle != PS_NULL) {
        DisplayItem item;
        item.kind = DisplayItemKind::FrameRect;
        item.rect = *rect;
        item.colour = m_state.penColour;
        m_target->Add(std::move(item));
    }
    return TRUE;
}

DisplayItem CDC::TextItem(const CString& text, const CRect& rect, UINT format) const {
    DisplayItem item;
    item.kind = DisplayItemKind::Text;
    item.rect = rect;
    item.text = text.GetStdString();
    item.format = format;
    item.textColour = m_state.textColour;
    item.bkColour = m_state.bkColour;
    item.bkMode = m_state.bkMode;
    item.font = m_state.font;
    return item;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    if (rect == nullptr)
        return 0;
    const std::vector<std::string_view> lines = Lines(text.GetStdString(), format);
    const int height = static_cast<int>(lines.size()) * DialogUnits::baseUnitY;
    if ((format & DT_CALCRECT) != 0) {
        std::size_t widest = 0;
        for (std::string_view line : lines)
            widest = std::max(widest, line.size());
        // Left and top stay fixed while right and bottom are replaced. "ab\nabcd" has two lines,
        // the longest of 4 characters, so the rectangle becomes 24 wide and 26 high.
        rect->right = rect->left + static_cast<int>(widest) * DialogUnits::baseUnitX;
        rect->bottom = rect->top + height;
        return height;
    }
    m_target->Add(TextItem(text, *rect, format));
    return height;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
    if (text == nullptr)
        return 0;
    // A negative count means the text ends at its terminator; otherwise exactly `count` characters
    // are taken.
    return DrawText(count < 0 ? CString(text) : CString(text, count), rect, format);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    const CSize extent = GetTextExtent(text);
    // The rectangle is only the measured extent at (x, y), and DT_NOCLIP keeps it from cutting off
    // text that a real font draws wider.
    m_target->Add(TextItem(text, CRect(CPoint(x, y), extent), DT_LEFT | DT_SINGLELINE | DT_NOCLIP));
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const {
    return CSize(text.GetLength() * DialogUnits::baseUnitX, DialogUnits::baseUnitY);
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_state.position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y) {
    DisplayItem item;
    item.kind = DisplayItemKind::Line;
    item.from = m_state.position;
    item.to = CPoint(x, y);
    item.colour = m_state.penColour;
    item.penWidth = m_state.penWidth;
    item.penStyle = m_state.penStyle;
    m_target->Add(std::move(item));
    // The end becomes the next start, so successive LineTo calls join up.
    m_state.position = CPoint(x, y);
    return TRUE;
}

void CDC::DrawPicture(std::shared_ptr<const Bitmap> picture, const CRect& source, const CRect& destination,
                      std::optional<COLORREF> transparent) {
    DisplayItem item;
    item.kind = DisplayItemKind::Picture;
    item.picture = std::move(picture);
    item.source = source;
    item.rect = destination;
    item.transparentColour = transparent;
    m_target->Add(std::move(item));
}

int CDC::SaveDC() {
    m_saved.push_back(m_state);
    // The result is a level counted from 1, which RestoreDC accepts.
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    const int depth = static_cast<int>(m_saved.size());
    // Negative values count back from the latest save: with 3 saved, -1 gives level 3 and -3 gives
    // level 1. Zero and levels beyond the depth are refused.
    const int index = saved < 0 ? depth + saved + 1 : saved;
    if (index < 1 || index > depth)
        return FALSE;
    m_state = m_saved[static_cast<std::size_t>(index - 1)];
    // The restored level is dropped along with those above it, so restoring level 2 of 3 leaves
    // one saved state.
    m_saved.resize(static_cast<std::size_t>(index - 1));
    return TRUE;
}
