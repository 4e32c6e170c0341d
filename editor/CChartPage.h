#pragma once
// The pump method editor's "Chart Recording" page: the signal each of the two chart recorder
// outputs carries. A name is chosen from the list or typed; a typed text is stored as typed.

#include "editor/PumpInitialConsFields.h"
#include "host/framework/CGenericPropertyPage.h"

#include <array>

class CChartPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* templateName = "CorvanMirel_ChartPage";
    // In the order the lists offer them.
    static constexpr std::array<const char*, 7> signalNames = {
        "None", "Flow", "Pressure", "Percent A", "Percent B", "Percent C", "Column Temp"};

    CChartPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;

    static const PumpInitialConsFields& OwnFields();

private:
    PumpInitialCons m_initialCons;
};
