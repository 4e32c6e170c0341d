#pragma once
// The pump method editor's "Method Type" page: a normal method, a column conditioning, an
// equilibration or a wet prime; whether the timed event table runs; for a wet prime, which
// solvents are purged and with how many volumes. A method type click takes the page's data at
// once, so the enabling follows the choice. The purge C box exists only where there is a solvent C
// (ternary, or the auxiliary pump C); in other modes it is hidden when the page is made, and its
// stored value still travels through the exchange.

#include "editor/PumpInitialConsFields.h"
#include "host/framework/CGenericPropertyPage.h"

class CMethodTypePage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* templateName = "CorvanMirel_MethodType";

    // The method type codes of the radio group.
    static constexpr int normalMethod = 0;
    static constexpr int columnConditionMethod = 1;
    static constexpr int equilibrateMethod = 2;
    static constexpr int wetPrime = 3;

    CMethodTypePage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL toDocument) override;
    void ConfigureDialogPage() override;

    static const PumpInitialConsFields& OwnFields();

protected:
    void OnMethodTypeClicked(UINT id);

private:
    void CaptionPurgeBoxes();
    void EnableForMethodType();

    PumpInitialCons m_initialCons;
};
