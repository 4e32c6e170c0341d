#pragma once
// The status view's first page: five lamps (running, pump on, inject cycle, ready, OK), the run time,
// the pump's flow, pressure and solvent percentages, the auxiliary pump where there is one, the
// temperatures and a general status line polled every second from the status block. Three layouts,
// one per gradient mode: binary (any mode but 3 and 4), ternary (3) and auxiliary pump C (4).

#include "host/framework/CGenericPropertyPage.h"
#include "status/CBitmapStatic.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CIndicator.h"
#include "status/CStaticTextEx.h"
#include "status/StatusFieldSet.h"

#include <array>
#include <memory>

class CCorvanMirelSolventStatusPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }
    static const EventTable& GetThisEventMap();
    const EventTable& GetEventMap() const override { return GetThisEventMap(); }

    // `templateName` is one of the three layouts, in any case.
    explicit CCorvanMirelSolventStatusPage(LPCTSTR templateName);
    ~CCorvanMirelSolventStatusPage() override;

    // Direction 1 takes `record` and prepares the display texts; direction 0 gives the page's copy
    // back. Always 1. A data exchange towards the controls then shows what was taken.
    int UpdateFromStatus(CCorvanMirelStatus& record, int direction);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

    // "Status Unknown" until the status block gives a text.
    const CString& GetGeneralStatusText() const { return m_strGeneralStatus; }

protected:
    void OnTimer(UINT_PTR id);
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem);
    void OnClickOkLamp();
    void OnClickReadyLamp();

private:
    enum class Layout { Binary, Ternary, AuxiliaryPump, Any };
    struct ValueField;
    struct Picture;
    static const std::array<ValueField, 10>& ValueFields();
    static const std::array<Picture, 10>& Pictures();
    static Layout LayoutOfMode(int gradientMode);
    static void ShowOnRequest(int stateWord, const CString& text, UINT iconWhenGiven);

    void FormatDisplayTexts();
    void BindControls(CDataExchange* exchange);
    void ShowLamps();
    void ShowValueTexts();
    void AttachPictures();
    bool Shows(Layout layout) const;

    CCorvanMirelStatus m_status;
    int m_nGradientMode = 0;

    int m_nError = 0;
    int m_nNotReady = 0;
    int m_nRunning = 0;
    int m_nPumpOn = 0;
    int m_nInjectCycle = 0;

    float m_fTime = 0.0f;
    float m_fFlow = 0.0f;    // µl/min
    float m_fAuxFlow = 0.0f; // µl/min
    float m_fPressure = 0.0f;
    float m_fAuxPressure = 0.0f;
    float m_fColumnTemperature = 0.0f;
    float m_fSampleTemperature = 0.0f;
    float m_fPercentA = 0.0f;
    float m_fPercentB = 0.0f;
    float m_fPercentC = 0.0f;

    CString m_strTime;
    CString m_strFlow;
    CString m_strAuxFlow;
    CString m_strPressure;
    CString m_strAuxPressure;
    CString m_strColumnTemperature;
    CString m_strSampleTemperature;
    CString m_strPercentA;
    CString m_strPercentB;
    CString m_strPercentC;

    CString m_strGeneralStatus = "Status Unknown";
    CString m_strErrorInfo;
    CString m_strNotReadyInfo;

    CIndicator m_runningLamp;
    CIndicator m_pumpOnLamp;
    CIndicator m_injectCycleLamp;
    CIndicator m_readyLamp;
    CIndicator m_okLamp;
    std::array<CStaticTextEx, 10> m_valueTexts;
    std::array<std::unique_ptr<CBitmapStatic>, 10> m_pictures;

    UINT_PTR m_nTimerId = 0;
    // Repainted at every refresh, and at every poll of the general status line.
    static StatusFieldSet RefreshedFields();
    static StatusFieldSet GeneralStatusField();
    StatusFieldSet m_refreshedFields = RefreshedFields();
    StatusFieldSet m_generalStatusField = GeneralStatusField();
};
