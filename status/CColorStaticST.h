#pragma once
// A static text with its own text and background colours, either of which can flash between two
// colours on one shared timer. The colours are given through the parent's WM_CTLCOLORSTATIC,
// which this control answers itself (reflection). Attach it to its dialog item (SubclassDlgItem).

#include "platform/controls/CStatic.h"
#include "platform/gdi/CBrush.h"

#include <array>

class CColorStaticST : public CStatic {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The id of the one timer both flash kinds share.
    static constexpr UINT_PTR flashTimerId = 1;
    // Flash speeds 0, 1 and 2 are 2000, 1000 and 500 ms; any other value is itself the period in ms.
    static constexpr UINT FlashPeriod(UINT speed) {
        switch (speed) {
        case 0:
            return 2000;
        case 1:
            return 1000;
        case 2:
            return 500;
        default:
            return speed;
        }
    }

    CColorStaticST();

    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    void SetTextFlashColours(COLORREF phase0, COLORREF phase1);
    void SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_bkColour; }
    void SetBkFlashColours(COLORREF phase0, COLORREF phase1);

    // mode 1 starts flashing, 0 stops; see FlashPeriod for speed. A call restarts the shared timer,
    // so the later call sets the period of both kinds.
    void FlashText(int mode, UINT speed);
    void FlashBackground(int mode, UINT speed);
    int GetTextFlashMode() const { return m_text.mode; }
    int GetTextFlashPhase() const { return m_text.phase; }
    int GetBkFlashMode() const { return m_background.mode; }
    int GetBkFlashPhase() const { return m_background.phase; }
    // 0 while no flash timer runs.
    UINT_PTR GetFlashTimerId() const { return m_flashTimer; }

    // On every flash tick on which a phase is 1, `message` is posted to `window` with this control's
    // id and 0. A null window posts nothing.
    void SetNotifyWindow(CWnd* window, UINT message = WM_USER);
    HWND GetNotifyWindow() const { return m_notifyWindow; }
    UINT GetNotifyMessage() const { return m_notifyMessage; }

protected:
    HBRUSH CtlColor(CDC* dc, UINT ctlColour);
    void OnTimer(UINT_PTR id);
    void OnDestroy();

private:
    struct Flash {
        int mode = 0;
        int phase = 0;
    };

    void StartFlash(Flash& flash, int mode, UINT speed);
    void Repaint();
    static void FillBrush(CBrush& brush, COLORREF colour);

    COLORREF m_textColour;
    std::array<COLORREF, 2> m_textFlashColours;
    Flash m_text;
    COLORREF m_bkColour = RGB(255, 255, 255);
    std::array<COLORREF, 2> m_bkFlashColours{RGB(255, 255, 255), RGB(255, 255, 255)};
    Flash m_background;
    CBrush m_bkBrush;
    std::array<CBrush, 2> m_flashBrushes;
    UINT_PTR m_flashTimer = 0;
    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = WM_USER;
};
