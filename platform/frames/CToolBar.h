#pragma once
// A toolbar: a row of buttons by command id, each with a picture of the bar's bitmap and a state,
// and separators. A click on an enabled button sends its command to the owner frame; the update
// rules of the commands set the buttons' states (OnUpdateCmdUI). A button's tooltip and status
// prompt come from the string table entry of its command.

#include "platform/base/CString.h"
#include "platform/frames/CControlBar.h"
#include "platform/resources/ResourceId.h"

#include <memory>
#include <vector>

class Bitmap;
struct ToolbarTemplate;

// The command id that stands for a separator in SetButtons.
inline constexpr UINT ID_SEPARATOR = 0;
// Button styles.
inline constexpr UINT TBBS_BUTTON = 0x00;
inline constexpr UINT TBBS_SEPARATOR = 0x01;
inline constexpr UINT TBBS_CHECKBOX = 0x02;
// Button states.
inline constexpr UINT TBSTATE_CHECKED = 0x01;
inline constexpr UINT TBSTATE_PRESSED = 0x02;
inline constexpr UINT TBSTATE_ENABLED = 0x04;
inline constexpr UINT TBSTATE_HIDDEN = 0x08;
inline constexpr UINT TBSTATE_INDETERMINATE = 0x10;

class CToolBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        UINT state = TBSTATE_ENABLED;
        int image = -1;
    };

    // Separators are this wide; buttons are their picture plus this margin.
    static constexpr int kSeparatorWidth = 8;
    static constexpr CSize kButtonMargin{7, 7};
    static constexpr int kBorder = 2;
    // The pixels of this colour in the bitmap are not drawn (the button face shows through).
    static constexpr COLORREF kTransparentColour = RGB(192, 192, 192);

    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);

    // The buttons of a TOOLBAR resource and the bitmap of the same id; FALSE when either is missing.
    BOOL LoadToolBar(const ResourceId& resource);
    BOOL LoadFromTemplate(const ToolbarTemplate& toolbar, std::shared_ptr<const Bitmap> pictures);
    BOOL LoadBitmap(const ResourceId& resource);
    void SetBitmap(std::shared_ptr<const Bitmap> pictures);
    // Buttons by command id (ID_SEPARATOR, 0, for a separator), pictures numbered in order.
    BOOL SetButtons(const UINT* ids, int count);
    void SetSizes(CSize button, CSize image);
    CSize GetButtonSize() const { return m_buttonSize; }
    CSize GetImageSize() const { return m_imageSize; }

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // 0 for a separator or no such button.
    UINT GetItemID(int index) const;
    // -1 when no button has the command.
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, LPRECT rect) const;
    // The button under a client point, -1 for none.
    int HitTest(CPoint point) const;
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    // TBSTATE_ bits; 0 for no such button.
    UINT GetButtonState(int index) const;
    void SetButtonState(int index, UINT state);
    const Button* GetButton(int index) const;
    CString GetButtonToolTip(int index) const;
    std::shared_ptr<const Bitmap> GetBitmap() const { return m_pictures; }

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);

private:
    bool IsVertical() const;
    bool IsUsable(int index) const;
    // Repaints and tells observers; a change of the bar's extent also lays out the frame again.
    void ButtonsChanged(bool extentChanged);
    void SetPressed(int index, bool pressed);
    void Click(int index);
    void ShowPrompt(int index);
    void DrawButton(CDC& dc, int index) const;
    std::shared_ptr<const Bitmap> DisabledPictures() const;

    std::vector<Button> m_buttons;
    std::shared_ptr<const Bitmap> m_pictures;
    mutable std::shared_ptr<const Bitmap> m_disabledPictures;
    CSize m_imageSize{16, 15};
    CSize m_buttonSize{23, 22};
    int m_trackedButton = -1;
    int m_hoveredButton = -1;
};
