#pragma once
// A dialog made from a template of the resource chain: modal (DoModal), modeless or a child of
// another window (Create), with its controls, data exchange, dialog keys and embedded-control
// events.

#include "platform/base/CString.h"
#include "platform/dialogs/CDataExchange.h"
#include "platform/dialogs/CEmbeddedEventSink.h"
#include "platform/dialogs/DialogMessages.h"
#include "platform/resources/DialogTemplate.h"
#include "platform/window/CWnd.h"

#include <optional>
#include <string>
#include <vector>

class CDialog : public CWnd, public CEmbeddedEventSink {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);

    // Shows the dialog and runs the modal loop until EndDialog; the owner is disabled meanwhile.
    // The result EndDialog gave, or -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    // Ends the modal loop with `result`; a modeless dialog is hidden.
    void EndDialog(int result);

    // Modeless, or a child of `parent` for a WS_CHILD template (placed inside it at the template's
    // position). FALSE when the template is unknown or the window could not be made.
    using CWnd::Create;
    virtual BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);

    // WM_INITDIALOG: moves the members into the controls; TRUE lets the dialog focus its first
    // control.
    virtual BOOL OnInitDialog();
    // IDOK: takes the data from the controls and ends with IDOK only when that succeeded.
    virtual void OnOK();
    // IDCANCEL, Escape and closing: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* exchange);
    // FALSE when a value was refused (its message was shown and its control focused), or when
    // there is no window.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The dialog keys (Tab, Enter, Escape) for key messages to the dialog and its controls.
    BOOL PreTranslateMessage(MSG* message) override;

    void SetDefID(UINT id);
    // MAKELONG(id, DC_HASDEFID).
    DWORD GetDefID() const;

    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;

    int GetDlgItemText(int id, CString& text) const;
    int GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
    void SetDlgItemText(int id, LPCTSTR text);
    // `translated` (when given) tells whether the text held an integer.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Marks `checkId` and unmarks the other buttons from firstId to lastId.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Dialog units to pixels.
    void MapDialogRect(LPRECT rect) const;

    const ResourceId& GetTemplateId() const { return m_template; }
    // One line for each control of the template that could not be made (an embedded control
    // without a factory, say), from the last creation.
    const std::vector<std::string>& GetCreationProblems() const { return m_creationProblems; }

protected:
    LRESULT OnInitDialogMessage(WPARAM, LPARAM);
    LRESULT OnGetDefId(WPARAM, LPARAM);
    LRESULT OnSetDefId(WPARAM id, LPARAM);
    LRESULT OnEmbeddedEvent(WPARAM, LPARAM event);
    void OnClose();
    // The dialog itself passes the focus on to its first control.
    void OnSetFocus(CWnd* previous);
    // A modal dialog destroyed before it ended ends its loop with IDCANCEL, so nothing waits for it.
    void PostNcDestroy() override;

    ResourceId m_template;
    CWnd* m_pParentWnd = nullptr;

private:
    enum class Modal { No, Starting, Running };

    BOOL CreateFromTemplate(const ResourceId& id, CWnd* parent, bool modal);
    BOOL CreateWindowFrom(const DialogTemplate& dialogTemplate, CWnd* parent, bool modal);
    static CRect PlacementOf(const DialogTemplate& dialogTemplate, CWnd* parent);
    void ReportProblem(const std::string& problem);

    UINT m_defaultId = 0;
    Modal m_modal = Modal::No;
    // EndDialog called while a modal dialog was still being made (in OnInitDialog, say).
    std::optional<int> m_earlyResult;
    std::vector<std::string> m_creationProblems;
};
