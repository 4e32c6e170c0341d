#pragma once
// Asks the person saving a method why they changed it, where the lab wants every save to say. Save
// takes a reason that is more than blanks; an empty one is refused with a message and the edit keeps
// the focus.

#include "platform/dialogs/CDialog.h"

#include <string>

class SaveReasonDialog : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* emptyReason =
        "Enter the reason for this change: the lab records it with every save.";

    explicit SaveReasonDialog(CWnd* parent = nullptr);

    // The reason given, false when the person cancelled.
    static bool Ask(CWnd* parent, std::string& reason);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CString m_reason;
};
