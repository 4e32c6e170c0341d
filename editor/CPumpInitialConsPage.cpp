/*
 * Moves the pump's initial conditions between the method document, the page's m_initialCons and
 * the dialog controls. DoDocDataExchange works between document and member through one field list;
 * DoDataExchange works between member and controls through helpers picked by the gradient mode.
 * The helpers run in a fixed order, because the solvent total needs B before C and the auxiliary
 * high pressure needs the low one first.
 */
#include "editor/CPumpInitialConsPage.h"

#include "config/ConfigurationStore.h"
#include "editor/PageFieldExchange.h"
#include "host/inlet/InletDataExchange.h"
#include "platform/dialogs/DataExchange.h"
#include "resources/dialogs/PumpMethodPageIds.h"

#include <array>

const CRuntimeClass CPumpInitialConsPage::runtimeClass =
    RuntimeClassFor<CPumpInitialConsPage, CGenericPropertyPage>("CPumpInitialConsPage");

CPumpInitialConsPage::CPumpInitialConsPage()
    : CPumpInitialConsPage(ternaryTemplate) {}

CPumpInitialConsPage::CPumpInitialConsPage(LPCTSTR templateName)
    : CGenericPropertyPage(templateName, "Initial Conditions")
    , m_nGradientMode(GetGradientMode()) {
    m_bResizeToTab = 0;
}

// Pointers to members let one list serve both directions of the document exchange. The list does
// not depend on the gradient mode, so solvent C and the auxiliary pump's fields are in it even
// when the current layout does not edit them. It is built once, on the first call.
const PumpInitialConsFields& CPumpInitialConsPage::OwnFields() {
    static const PumpInitialConsFields fields{
        &PumpInitialCons::selectedSolventA,  &PumpInitialCons::pumpSynchronisation,
        &PumpInitialCons::solventNameA1,     &PumpInitialCons::solventNameA2,
        &PumpInitialCons::solventNameA3,     &PumpInitialCons::percentB,
        &PumpInitialCons::solventNameB,      &PumpInitialCons::flow,
        &PumpInitialCons::runTime,           &PumpInitialCons::lowPressure,
        &PumpInitialCons::highPressure,      &PumpInitialCons::auxFlow,
        &PumpInitialCons::auxLowPressure,    &PumpInitialCons::auxHighPressure,
        &PumpInitialCons::solventNameC,      &PumpInitialCons::percentC,
        &PumpInitialCons::columnTemperature, &PumpInitialCons::columnTemperatureRange,
        &PumpInitialCons::columnName,
    };
    return fields;
}

BOOL CPumpInitialConsPage::DoDocDataExchange(BOOL toDocument) {
    return OwnFields().DoDocDataExchange(*this, m_initialCons, toDocument);
}

void CPumpInitialConsPage::DoDataExchange(CDataExchange* exchange) {
    m_nGradientMode = GetGradientMode();
    // The base exchange runs first when the controls are filled and last when they are read, so on
    // saving it runs with m_initialCons already taken from the controls.
    if (!exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    ExchangeSolvents(exchange);
    ExchangeMainPump(exchange);
    // At most one of these two helpers runs, which matters because both bind the
    // IDC_INITIAL_NAME_C control to the same member. Other modes exchange neither, and leave the C
    // and auxiliary values in m_initialCons as they were.
    if (m_nGradientMode == GradientModes::auxiliaryPump)
        ExchangeAuxiliaryPump(exchange);
    else if (m_nGradientMode == GradientModes::ternary)
        ExchangeSolventC(exchange);
    ExchangeColumn(exchange);
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
}

void CPumpInitialConsPage::ExchangeSolvents(CDataExchange* exchange) {
    DDX_Radio(exchange, IDC_INITIAL_SELECT_A1, m_initialCons.selectedSolventA);
    DDX_Check(exchange, IDC_INITIAL_PUMP_SYNCHRONISATION, m_initialCons.pumpSynchronisation);
    DDX_Text(exchange, IDC_INITIAL_NAME_A1, m_initialCons.solventNameA1);
    DDX_Text(exchange, IDC_INITIAL_NAME_A2, m_initialCons.solventNameA2);
    DDX_Text(exchange, IDC_INITIAL_NAME_A3, m_initialCons.solventNameA3);
    ExchangeRangedReal(exchange, IDC_INITIAL_PERCENT_B, m_initialCons.percentB, 1, 0.0f, 100.0f);
    DDX_Text(exchange, IDC_INITIAL_NAME_B, m_initialCons.solventNameB);
}

void CPumpInitialConsPage::ExchangeMainPump(CDataExchange* exchange) {
    // The limits for flow, 0 to 40, and for run time, 0 to 999.99, equal those the timetable pages
    // put on a row's flow and time.
    ExchangeRangedReal(exchange, IDC_INITIAL_FLOW, m_initialCons.flow, 3, 0.0f, 40.0f);
    ExchangeRangedReal(exchange, IDC_INITIAL_RUN_TIME, m_initialCons.runTime, 2, 0.0f, 999.99f);
    ExchangeRangedReal(exchange, IDC_INITIAL_LOW_PRESSURE, m_initialCons.lowPressure, 1, 0.0f, 4500.0f);
    // The main pump's high pressure is not held above its low pressure; the auxiliary pump's is.
    ExchangeRangedReal(exchange, IDC_INITIAL_HIGH_PRESSURE, m_initialCons.highPressure, 1, 0.0f, 5000.0f);
}

void CPumpInitialConsPage::ExchangeAuxiliaryPump(CDataExchange* exchange) {
    ExchangeRangedReal(exchange, IDC_INITIAL_AUX_FLOW, m_initialCons.auxFlow, 3, 0.0f, 40.0f);
    ExchangeRangedReal(exchange, IDC_INITIAL_AUX_LOW_PRESSURE, m_initialCons.auxLowPressure, 1, 0.0f,
                       4500.0f);
    // The lower limit is the low pressure exchanged just before, so the order matters: with a low
    // pressure of 200, a high pressure of 150 is out of range and 300 is within it. Since the low
    // pressure stops at 4500, this range is never empty.
    ExchangeRangedReal(exchange, IDC_INITIAL_AUX_HIGH_PRESSURE, m_initialCons.auxHighPressure, 1,
                       m_initialCons.auxLowPressure, 5000.0f);
    DDX_Text(exchange, IDC_INITIAL_NAME_C, m_initialCons.solventNameC);
}

void CPumpInitialConsPage::ExchangeSolventC(CDataExchange* exchange) {
    DDX_Text(exchange, IDC_INITIAL_NAME_C, m_initialCons.solventNameC);
    // Without a C percentage field the stored C was never edited here and is not held against B.
    if (!HasControl(exchange, IDC_INITIAL_PERCENT_C))
        return;
    ExchangeRangedReal(exchange, IDC_INITIAL_PERCENT_C, m_initialCons.percentC, 1, 0.0f, 100.0f);
    const std::array<float, 2> percentages = {m_initialCons.percentB, m_initialCons.percentC};
    // B was exchanged by ExchangeSolvents earlier in the same pass, so both figures are current. B
    // 60 with C 30 makes 90 and fits; B 60 with C 50 makes 110 and exceeds the limit, although
    // each value is within its own range.
    DDV_TotalVal(exchange, percentages.data(), static_cast<int>(percentages.size()), 100.0f,
                 totalExceededMessage);
}

void CPumpInitialConsPage::ExchangeColumn(CDataExchange* exchange) {
    ExchangeRangedReal(exchange, IDC_INITIAL_COLUMN_TEMPERATURE, m_initialCons.columnTemperature, 1, 9.0f,
                       65.0f);
    ExchangeRangedReal(exchange, IDC_INITIAL_COLUMN_RANGE, m_initialCons.columnTemperatureRange, 1, 0.0f,
                       20.0f);
    DDX_Text(exchange, IDC_INITIAL_COLUMN_NAME, m_initialCons.columnName);
}
