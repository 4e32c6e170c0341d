/*
 * Moves four initial states between drop-down lists and the page's own PumpInitialCons, which
 * DoDocDataExchange exchanges with the document. The table in StateLists ties each control to a
 * field and to the action codes of its items. ExchangeState turns the code into an item index,
 * lets DDX_CBIndex show or read it, and turns the index back into a code when saving.
 */
#include "editor/CInitialEventsPage.h"

#include "editor/PageFieldExchange.h"
#include "platform/dialogs/DataExchange.h"
#include "resources/dialogs/PumpMethodPageIds.h"

#include <array>
#include <vector>

namespace {

// A drop-down list of initial states: item i stands for itemCodes[i]; the last item also stands
// for every code without an item of its own.
struct StateList {
    int id;
    ActionType PumpInitialCons::*field;
    std::vector<ActionType> itemCodes;

    // In a switch list ActionOff gives item 1, and a code that is not listed, such as
    // ActionVentToVent, gives the last item, 2.
    int ItemOf(ActionType code) const {
        for (std::size_t item = 0; item < itemCodes.size(); ++item) {
            if (itemCodes[item] == code)
                return static_cast<int>(item);
        }
        return static_cast<int>(itemCodes.size()) - 1;
    }
    // DDX_CBIndex reads -1 when nothing is selected; that and an index past the end give the last
    // code, ActionNoChange for a switch. The list of codes must therefore never be empty.
    ActionType CodeOf(int item) const {
        const bool listed = item >= 0 && item < static_cast<int>(itemCodes.size());
        return listed ? itemCodes[static_cast<std::size_t>(item)] : itemCodes.back();
    }
};

// In exchange order.
const std::array<StateList, 4>& StateLists() {
    // The codes must stand in the order of the items in the dialog's drop-down lists, since only
    // the index links them. Adding or moving an item there needs the same change here.
    static const std::array<StateList, 4> lists = {{
        {IDC_EVENTS_SWITCH_1, &PumpInitialCons::switch1, {ActionOn, ActionOff, ActionNoChange}},
        {IDC_EVENTS_SWITCH_2, &PumpInitialCons::switch2, {ActionOn, ActionOff, ActionNoChange}},
        {IDC_EVENTS_VENT_VALVE, &PumpInitialCons::ventValve, {ActionVentToSystem, ActionVentToVent}},
        {IDC_EVENTS_STREAM_SELECT,
         &PumpInitialCons::streamSelect,
         {ActionStreamPosition1, ActionStreamPosition2}},
    }};
    return lists;
}

void ExchangeState(CDataExchange* exchange, const StateList& list, PumpInitialCons& values) {
    // Without its control a list is passed over and its field keeps the code it had.
    if (!HasControl(exchange, list.id))
        return;
    ActionType& code = values.*list.field;
    int item = list.ItemOf(code);
    DDX_CBIndex(exchange, list.id, item);
    // Written back only when saving, so showing the page does not replace a code that has no item
    // of its own.
    if (exchange->m_bSaveAndValidate)
        code = list.CodeOf(item);
}

} // namespace

const CRuntimeClass CInitialEventsPage::runtimeClass =
    RuntimeClassFor<CInitialEventsPage, CGenericPropertyPage>("CInitialEventsPage");

CInitialEventsPage::CInitialEventsPage()
    : CGenericPropertyPage(templateName, "Initial Events") {
    m_bResizeToTab = 0;
}

// Names the part of PumpInitialCons this page exchanges. CMethodTypePage names other fields of the
// same structure, and no field is in both sets.
const PumpInitialConsFields& CInitialEventsPage::OwnFields() {
    static const PumpInitialConsFields fields{
        &PumpInitialCons::switch1,
        &PumpInitialCons::switch2,
        &PumpInitialCons::ventValve,
        &PumpInitialCons::streamSelect,
    };
    return fields;
}

BOOL CInitialEventsPage::DoDocDataExchange(BOOL toDocument) {
    return OwnFields().DoDocDataExchange(*this, m_initialCons, toDocument);
}

void CInitialEventsPage::DoDataExchange(CDataExchange* exchange) {
    // The base class runs before the controls are filled when showing, and after they are read
    // when saving, so on a save it finds m_initialCons already up to date.
    if (!exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    for (const StateList& list : StateLists())
        ExchangeState(exchange, list, m_initialCons);
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
}
