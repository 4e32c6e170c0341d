#pragma once
// The pump method editor's "Initial Events" page: the states the two switch outputs, the vent valve
// and the stream select valve take when the method starts, each a drop-down list whose items stand
// for the action codes timed events use. A code without an item of its own shows as the list's last
// item and is stored as that item's code once the page has taken its controls. The template's
// diverter list stays hidden and its field is never exchanged.

#include "editor/PumpInitialConsFields.h"
#include "host/framework/CGenericPropertyPage.h"

class CInitialEventsPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* templateName = "CorvanMirel_InitialEventsPage";

    CInitialEventsPage();

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL toDocument) override;

    static const PumpInitialConsFields& OwnFields();

private:
    PumpInitialCons m_initialCons;
};
