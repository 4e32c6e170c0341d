#pragma once
// The user configuration dialog: the autosampler's syringe, loop, buffer and needle tubing sizes and,
// for the ternary and auxiliary-pump arrangements, whether solvent C is the third gradient channel or
// the auxiliary pump. OK stores everything, has the host rebuild its views when the gradient mode
// changed (their page sets follow the mode) and tells the inlet kernel the configuration changed.

#include "platform/dialogs/CDialog.h"

class CUserConfigDialog : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Solvent C choices; `notApplicable` for the isocratic and binary modes.
    static constexpr int ternaryGradient = 0;
    static constexpr int auxiliaryPump = 1;
    static constexpr int notApplicable = -1;

    explicit CUserConfigDialog(CWnd* parent = nullptr);

    CString m_strSyringeSize;
    float m_fLoopVolume;
    float m_fBufferVolume;
    float m_fNeedleTubingVolume;
    int m_nSolventCChoice = ternaryGradient;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

private:
    static int SolventCChoiceFor(int gradientMode);
    void StoreGradientMode() const;
    static void SwitchHostViews();
};
