#pragma once
// A bar docked along a side of its frame (toolbar, status bar, dialog bar). Its bar style (CBRS_...)
// is kept apart from its window style; its commands and notifications go on to the frame that owns it.

#include "platform/base/CSize.h"
#include "platform/frames/FrameConstants.h"
#include "platform/window/CWnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD style);
    // The sides the bar may be docked on (CBRS_ALIGN_...).
    void EnableDocking(DWORD dockStyle) { m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // The side it is docked on (AFX_IDW_DOCKBAR_...), 0 while it is not docked.
    UINT GetDockSide() const { return m_nDockSide; }
    // The side the frame lays it out on: where it is docked, else where its alignment says; 0 for none.
    UINT GetLayoutSide() const;

    // The size the bar wants; a stretched bar takes the whole length of its side (wholeLength).
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    static constexpr int wholeLength = 32767;
    // Runs the update rules of the bar's commands through the target's route.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

    CFrameWnd* GetDockingFrame() const;
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    // The window the bar's commands go to: its owner, else its parent.
    CWnd* GetCommandTarget() const;

    using CWnd::OnCommand;
    // What the bar's own table leaves goes to the command target.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // Creates the bar's window as a child with the bar style bits of `style` taken apart.
    BOOL CreateBar(LPCTSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM);

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;

private:
    friend class CFrameWnd;
    UINT m_nDockSide = 0;
};
