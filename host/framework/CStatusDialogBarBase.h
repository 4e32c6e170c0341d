#pragma once
// The host's kind of status bar: a dialog bar the host frame docks, tells about the space offered to
// it and asks whether the configuration it was built for still holds. An instrument's module derives
// its bar from it; the host makes the bar by class name and calls it through this class.

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/frames/CDialogBar.h"

class CFrameWnd;

class CStatusDialogBarBase : public CDialogBar {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The rectangle offered to the bar; the reference rectangle the host compares it with.
    virtual void SetStatusDlgRedraw(CRect* rect) = 0;
    virtual void SetStatusDlgRedraw(BOOL redraw) = 0;
    virtual void SetParentSizing(BOOL sizing) = 0;
    using CDialogBar::Create;
    // The bar's window in `frame` with the control id `barId`; the base makes none.
    virtual BOOL Create(CFrameWnd* frame, int barId, int, CPoint);
    virtual BOOL HasConfigChanged();

    CRect m_rectLast;
    CRect m_rectReference;
};
