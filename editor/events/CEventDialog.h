#pragma once
// The parameter dialog of one kind of timed event, shown by the timed events page as a child window.
// It edits the action and parameter of the page's working event in place; time and kind are the
// page's. Enter never ends it, and Tab stops at its first and last control instead of wrapping.

#include "host/method/CCorvanMirelExternalEvent.h"
#include "platform/dialogs/CDialog.h"

class CEventDialog : public CDialog {
public:
    CEventDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
    ~CEventDialog() override = default;

    // The window from the template, as a child of `parent`, hidden until shown.
    using CDialog::Create;
    BOOL Create(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
    BOOL PreTranslateMessage(MSG* message) override;

    // Focuses the dialog's first control and takes it and the control before it (wrapping) as the
    // ends of the tab order; 0 without a window or a focusable control. Run it once it is shown.
    virtual BOOL RecordTabStops();

    UINT FirstTabStop() const { return m_firstTabStop; }
    UINT LastTabStop() const { return m_lastTabStop; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    // Brings the event's parameter into [minimum, maximum], or to `fallback` when outside.
    void ClampParameter(float minimum, float maximum, float fallback);

    CCorvanMirelExternalEvent* m_pEvent;

private:
    bool IsTabAtEnd(const MSG& message);
    void RecordTabStopsFrom(const CWnd& first);

    UINT m_firstTabStop = 0;
    UINT m_lastTabStop = 0;
};
