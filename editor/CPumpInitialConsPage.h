#pragma once
// The pump method editor's first page: the A solvent drawn, the solvent names, the B (and C)
// percentage, flow, run time, pressure limits, the auxiliary pump C where it exists, the column
// and the pump synchronisation. Its layout is one of three templates, chosen by the view from the
// gradient mode; the page re-reads the mode at every exchange and exchanges what that mode edits,
// skipping fields the shown layout has no control for.

#include "editor/PumpInitialConsFields.h"
#include "host/framework/CGenericPropertyPage.h"

class CPumpInitialConsPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* binaryTemplate = "CorvanMirel_PumpInitialConditions_Binary";
    static constexpr const char* ternaryTemplate = "CorvanMirel_PumpInitialConditions_Ternary";
    static constexpr const char* auxiliaryPumpTemplate = "CorvanMirel_PumpInitialConditions_BinAuxC";

    static constexpr const char* totalExceededMessage = "Total solvent percentages exceed 100%.";

    // On the ternary layout.
    CPumpInitialConsPage();
    explicit CPumpInitialConsPage(LPCTSTR templateName);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL toDocument) override;

    // The fields of the pump part this page edits, in every layout.
    static const PumpInitialConsFields& OwnFields();

private:
    void ExchangeSolvents(CDataExchange* exchange);
    void ExchangeMainPump(CDataExchange* exchange);
    void ExchangeAuxiliaryPump(CDataExchange* exchange);
    void ExchangeSolventC(CDataExchange* exchange);
    void ExchangeColumn(CDataExchange* exchange);

    PumpInitialCons m_initialCons;
    int m_nGradientMode;
};
