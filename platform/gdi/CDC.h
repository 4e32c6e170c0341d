#pragma once
// A device context that records what is drawn into a display list. It keeps the classic drawing
// state (text and background colours, background mode, selected font, brush and pen, current
// position); each recorded item carries the state it was drawn with.

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/base/CSize.h"
#include "platform/base/CString.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>
#include <optional>
#include <vector>

class CBrush;
class CFont;
class CGdiObject;
class CPen;

class CDC {
public:
    // Records into `target`, or into a list of its own when none is given.
    explicit CDC(DisplayList* target = nullptr);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    // The live CDC of a handle, or nullptr.
    static CDC* FromHandle(HDC dc);
    DisplayList& GetDisplayList() { return *m_target; }
    const DisplayList& GetDisplayList() const { return *m_target; }

    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_state.bkColour; }
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_state.textColour; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }

    // Each returns what was selected before (nullptr for the default); nullptr selects the default.
    CFont* SelectObject(CFont* font);
    CBrush* SelectObject(CBrush* brush);
    CPen* SelectObject(CPen* pen);
    const FontDescription& GetCurrentFont() const { return m_state.font; }

    // Like the classic call, it leaves the background colour set to `colour`.
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillRect(LPCRECT rect, HBRUSH brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Frame with the selected pen, inside filled with the selected brush.
    BOOL Rectangle(LPCRECT rect);

    // Returns the text's height. With DT_CALCRECT it only measures, widening or heightening `rect`.
    int DrawText(const CString& text, LPRECT rect, UINT format);
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    BOOL TextOut(int x, int y, const CString& text);
    // Fixed metrics of the dialog font: 6 pixels a character, 13 a line.
    CSize GetTextExtent(const CString& text) const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const POINT& point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(const POINT& point) { return LineTo(point.x, point.y); }

    // Part `source` of `picture` at `destination`, pixels of `transparent` left undrawn.
    void DrawPicture(std::shared_ptr<const Bitmap> picture, const CRect& source, const CRect& destination,
                     std::optional<COLORREF> transparent);

    // Saves the drawing state; RestoreDC(-1) returns to the latest saved one.
    int SaveDC();
    BOOL RestoreDC(int saved);

private:
    struct State {
        COLORREF textColour = 0;
        COLORREF bkColour = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        FontDescription font;
        CFont* fontObject = nullptr;
        std::optional<COLORREF> brushColour = RGB(255, 255, 255);
        CBrush* brushObject = nullptr;
        COLORREF penColour = 0;
        int penWidth = 1;
        int penStyle = PS_SOLID;
        CPen* penObject = nullptr;
        CPoint position;
    };

    DisplayItem TextItem(const CString& text, const CRect& rect, UINT format) const;
    void AddFill(const CRect& rect, COLORREF colour);

    HDC m_hDC;
    DisplayList m_ownList;
    DisplayList* m_target;
    State m_state;
    std::vector<State> m_saved;
};
