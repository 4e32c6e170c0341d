#pragma once
// The status line along the bottom of a frame: one text, the frame's message text when it has the
// id AFX_IDW_STATUS_BAR.

#include "platform/frames/CControlBar.h"

class CStatusBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int kHeight = 20;
    static constexpr int kTextIndent = 4;

    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

protected:
    void OnPaint();
    LRESULT OnSetText(WPARAM, LPARAM);
};
