#pragma once
// The bed-layout dialog: a drop-list of plate types for each bed. OK takes the choice into the
// layout it edits; the caller decides whether to keep it.

#include "host/bedlayout/BedLayout.h"
#include "platform/dialogs/CDialog.h"

class CBedLayoutDialog : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CBedLayoutDialog(CWnd* parent = nullptr, BedLayout layout = {});

    const BedLayout& Layout() const { return m_layout; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

private:
    static int BedControl(int bed);

    BedLayout m_layout;
};
