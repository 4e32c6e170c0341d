/*
 * Shows the pump and inlet readings of a status record as lamps, captions and one owner-drawn
 * line, for three template layouts chosen by gradient mode. UpdateFromStatus copies the record
 * into members and formats the texts; DoDataExchange then binds the controls and pushes lamps and
 * captions to them. Two static tables drive the value texts and pictures, and Shows filters their
 * rows by layout. The general status line takes its own path: a timer fetches its text, and
 * OnDrawItem paints it.
 */
#include "status/CCorvanMirelSolventStatusPage.h"

#include "config/ConfigurationStore.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/gdi/GdiTypes.h"
#include "resources/CorvanMirelIds.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "status/CGlobalInletStatus.h"
#include "status/IndicatorColours.h"
#include "status/LampStateWord.h"
#include "status/StatusValueField.h"
#include "status/StatusValueFormat.h"

#include <cstdint>

namespace {

constexpr UINT_PTR kGeneralStatusTimer = 1;
// In milliseconds, so the general status line is refreshed about once a second.
constexpr UINT kGeneralStatusPeriod = 1000;
// Method 1 of the text controls: right-aligned, as number columns are shown.
constexpr std::int16_t kTextControlSetting = 2;
constexpr const char* kStatusUnknown = "Status Unknown";

} // namespace

// One row ties a control to the number it shows, the string that number is formatted into and the
// function that does it. Member pointers let one static table serve any page object.
struct CCorvanMirelSolventStatusPage::ValueField {
    UINT id;
    float CCorvanMirelSolventStatusPage::*value;
    CString CCorvanMirelSolventStatusPage::*text;
    void (*format)(CString&, float);
    Layout layout;
};

// One picture placeholder, the bitmap to load into it and the layout that has it.
struct CCorvanMirelSolventStatusPage::Picture {
    UINT id;
    UINT bitmap;
    Layout layout;
};

const CRuntimeClass CCorvanMirelSolventStatusPage::runtimeClass =
    RuntimeClassFor<CCorvanMirelSolventStatusPage, CGenericPropertyPage>("CCorvanMirelSolventStatusPage");

const MessageTable& CCorvanMirelSolventStatusPage::GetThisMessageMap() {
    static const MessageTable table{&CGenericPropertyPage::GetThisMessageMap(),
                                    {
                                        On<WM_DRAWITEM>(&CCorvanMirelSolventStatusPage::OnDrawItem),
                                        On<WM_TIMER>(&CCorvanMirelSolventStatusPage::OnTimer),
                                    }};
    return table;
}

// Clicks are handled for the OK and ready lamps alone, the two that have an explanatory text to
// show.
const EventTable& CCorvanMirelSolventStatusPage::GetThisEventMap() {
    static const EventTable table{
        &CGenericPropertyPage::GetThisEventMap(),
        {
            OnEvent(IDC_SOLVENT_OK_LAMP, DISPID_CLICK, &CCorvanMirelSolventStatusPage::OnClickOkLamp),
            OnEvent(IDC_SOLVENT_READY_LAMP, DISPID_CLICK, &CCorvanMirelSolventStatusPage::OnClickReadyLamp),
        }};
    return table;
}

// In binding order; the auxiliary pump's fields and solvent C exist only in their own layouts.
const std::array<CCorvanMirelSolventStatusPage::ValueField, 10>&
CCorvanMirelSolventStatusPage::ValueFields() {
    using P = CCorvanMirelSolventStatusPage;
    // A row's index also picks its control in m_valueTexts, so that array must have a place for
    // each row here.
    static const std::array<ValueField, 10> fields{{
        {IDC_SOLVENT_TIME, &P::m_fTime, &P::m_strTime, &StatusValueFormat::Time, Layout::Any},
        {IDC_SOLVENT_FLOW, &P::m_fFlow, &P::m_strFlow, &StatusValueFormat::Flow, Layout::Any},
        {IDC_SOLVENT_AUX_FLOW, &P::m_fAuxFlow, &P::m_strAuxFlow, &StatusValueFormat::Flow,
         Layout::AuxiliaryPump},
        {IDC_SOLVENT_AUX_PRESSURE, &P::m_fAuxPressure, &P::m_strAuxPressure, &StatusValueFormat::Pressure,
         Layout::AuxiliaryPump},
        {IDC_SOLVENT_PRESSURE, &P::m_fPressure, &P::m_strPressure, &StatusValueFormat::Pressure, Layout::Any},
        {IDC_SOLVENT_COLUMN_TEMPERATURE, &P::m_fColumnTemperature, &P::m_strColumnTemperature,
         &StatusValueFormat::Temperature, Layout::Any},
        {IDC_SOLVENT_SAMPLE_TEMPERATURE, &P::m_fSampleTemperature, &P::m_strSampleTemperature,
         &StatusValueFormat::Temperature, Layout::Any},
        {IDC_SOLVENT_PERCENT_A, &P::m_fPercentA, &P::m_strPercentA, &StatusValueFormat::PercentA,
         Layout::Any},
        {IDC_SOLVENT_PERCENT_B, &P::m_fPercentB, &P::m_strPercentB, &StatusValueFormat::Percent, Layout::Any},
        {IDC_SOLVENT_PERCENT_C, &P::m_fPercentC, &P::m_strPercentC, &StatusValueFormat::Percent,
         Layout::Ternary},
    }};
    return fields;
}

const std::array<CCorvanMirelSolventStatusPage::Picture, 10>& CCorvanMirelSolventStatusPage::Pictures() {
    // The solvent C and auxiliary flow rows carry the same id, 3118. Their layouts keep them
    // apart: mode 3 takes the bottle, mode 4 the auxiliary picture, and other modes neither.
    static const std::array<Picture, 10> pictures{{
        {IDC_SOLVENT_TIME_PICTURE, IDB_STOPWATCH, Layout::Any},
        {IDC_SOLVENT_FLOW_PICTURE, IDB_TWO_BOTTLES, Layout::Any},
        {IDC_SOLVENT_PRESSURE_PICTURE, IDB_PRESSURE_GAUGE, Layout::Any},
        {IDC_SOLVENT_A_PICTURE, IDB_BOTTLE_A, Layout::Any},
        {IDC_SOLVENT_B_PICTURE, IDB_BOTTLE_B, Layout::Any},
        {IDC_SOLVENT_COLUMN_PICTURE, IDB_THERMOMETER, Layout::Any},
        {IDC_SOLVENT_SAMPLE_PICTURE, IDB_THERMOMETER, Layout::Any},
        {IDC_SOLVENT_C_PICTURE, IDB_BOTTLE_C, Layout::Ternary},
        {IDC_SOLVENT_AUX_FLOW_PICTURE, IDB_TWO_BOTTLES, Layout::AuxiliaryPump},
        {IDC_SOLVENT_AUX_PRESSURE_PICTURE, IDB_PRESSURE_GAUGE, Layout::AuxiliaryPump},
    }};
    return pictures;
}

CCorvanMirelSolventStatusPage::CCorvanMirelSolventStatusPage(LPCTSTR templateName)
    : CGenericPropertyPage(templateName, "Solvent Status") {
    // Gives the texts a content before the first status record arrives.
    FormatDisplayTexts();
}

CCorvanMirelSolventStatusPage::~CCorvanMirelSolventStatusPage() = default;

// Modes other than 3 and 4, unexpected numbers included, fall back to the binary layout.
CCorvanMirelSolventStatusPage::Layout CCorvanMirelSolventStatusPage::LayoutOfMode(int gradientMode) {
    if (gradientMode == 3)
        return Layout::Ternary;
    if (gradientMode == 4)
        return Layout::AuxiliaryPump;
    return Layout::Binary;
}

// Depends on m_nGradientMode, which OnInitDialog reads. With mode 4, for example, rows marked Any
// or AuxiliaryPump pass and Ternary rows do not.
bool CCorvanMirelSolventStatusPage::Shows(Layout layout) const {
    return layout == Layout::Any || layout == LayoutOfMode(m_nGradientMode);
}

// Changes members and invalidates the refreshed fields, but sets no lamp or caption. Those follow
// at the next DoDataExchange, so a caller needs a data exchange afterwards to bring them up to
// date.
int CCorvanMirelSolventStatusPage::UpdateFromStatus(CCorvanMirelStatus& record, int direction) {
    if (direction == 0) {
        record = m_status;
        return 1;
    }
    m_status = record;
    m_nError = m_status.error;
    m_nNotReady = m_status.notReady;
    m_nRunning = m_status.running;
    m_nPumpOn = m_status.pumpOn;
    m_nInjectCycle = m_status.injectCycle;
    m_fTime = m_status.time;
    // Shown in µl/min; the product stays in single precision.
    m_fFlow = m_status.flow * 1000.0f;
    m_fAuxFlow = m_status.auxFlow * 1000.0f;
    m_fPressure = m_status.pressure;
    m_fAuxPressure = m_status.auxPressure;
    m_fColumnTemperature = m_status.columnTemperature;
    m_fSampleTemperature = m_status.sampleTemperature;
    m_fPercentA = m_status.percentA;
    m_fPercentB = m_status.percentB;
    m_fPercentC = m_status.percentC;
    // Both explanations are kept with the flags of the same record, so a later click on a lamp
    // shows the text that belongs to its state.
    m_strNotReadyInfo = m_status.GetNotReadyInfo();
    m_strErrorInfo = m_status.GetErrorInfo();
    FormatDisplayTexts();
    m_refreshedFields.InvalidateAll(*this);
    return 1;
}

// The auxiliary ids are listed whatever the layout, binary and ternary included.
StatusFieldSet CCorvanMirelSolventStatusPage::RefreshedFields() {
    return {IDC_SOLVENT_AUX_FLOW, IDC_SOLVENT_AUX_PRESSURE, IDC_SOLVENT_GENERAL_STATUS};
}

StatusFieldSet CCorvanMirelSolventStatusPage::GeneralStatusField() {
    return {IDC_SOLVENT_GENERAL_STATUS};
}

// Formats all ten rows without asking for the layout; ShowValueTexts later skips those that have
// no control.
void CCorvanMirelSolventStatusPage::FormatDisplayTexts() {
    for (const ValueField& field : ValueFields())
        field.format(this->*field.text, this->*field.value);
    // Fills in the line only while it is empty, so a refresh does not overwrite what the timer has
    // fetched.
    if (m_strGeneralStatus.IsEmpty())
        m_strGeneralStatus = kStatusUnknown;
}

BOOL CCorvanMirelSolventStatusPage::OnInitDialog() {
    // Must come before the base initialisation: the data exchange that dialogs run there binds
    // controls through Shows, which needs the mode.
    m_nGradientMode = GetGradientMode();
    if (!CGenericPropertyPage::OnInitDialog())
        return FALSE;
    AttachPictures();
    for (CStaticTextEx& text : m_valueTexts) {
        // Texts that the layout lacks were never bound and have no window to call.
        if (text.GetSafeHwnd() != nullptr)
            text.InvokeMethod1(kTextControlSetting);
    }
    m_nTimerId = SetTimer(kGeneralStatusTimer, kGeneralStatusPeriod);
    return TRUE;
}

// Fills each slot with an object, but attaches it only if the layout has the row and the template
// has the control. The remaining slots hold unattached objects.
void CCorvanMirelSolventStatusPage::AttachPictures() {
    for (std::size_t index = 0; index < Pictures().size(); ++index) {
        const Picture& picture = Pictures()[index];
        m_pictures[index] = std::make_unique<CBitmapStatic>();
        if (!Shows(picture.layout) || GetDlgItem(static_cast<int>(picture.id)) == nullptr)
            continue;
        // Attached first and loaded second; if attaching fails, no bitmap is loaded.
        if (m_pictures[index]->SubclassDlgItem(picture.id, this))
            m_pictures[index]->SetPictureResource(picture.bitmap);
    }
}

// The texts are made where the values change (construction and UpdateFromStatus), not again here.
void CCorvanMirelSolventStatusPage::DoDataExchange(CDataExchange* exchange) {
    CGenericPropertyPage::DoDataExchange(exchange);
    // Binding comes first, because the two calls after it work on the bound controls. The
    // direction of the exchange is not looked at, so lamps and captions are written when saving as
    // well.
    BindControls(exchange);
    ShowLamps();
    ShowValueTexts();
}

// Only what the layout has is bound: a layout of another mode is never asked for its controls. A text
// already bound is not looked for again at every refresh.
void CCorvanMirelSolventStatusPage::BindControls(CDataExchange* exchange) {
    // These five are bound without asking for the layout, so each template is expected to have
    // them.
    DDX_Control(exchange, IDC_SOLVENT_OK_LAMP, m_okLamp);
    DDX_Control(exchange, IDC_SOLVENT_INJECT_CYCLE_LAMP, m_injectCycleLamp);
    DDX_Control(exchange, IDC_SOLVENT_READY_LAMP, m_readyLamp);
    DDX_Control(exchange, IDC_SOLVENT_PUMP_ON_LAMP, m_pumpOnLamp);
    DDX_Control(exchange, IDC_SOLVENT_RUNNING_LAMP, m_runningLamp);
    for (std::size_t index = 0; index < ValueFields().size(); ++index) {
        const ValueField& field = ValueFields()[index];
        if (m_valueTexts[index].GetSafeHwnd() == nullptr && Shows(field.layout) &&
            GetDlgItem(static_cast<int>(field.id)) != nullptr)
            DDX_Control(exchange, static_cast<int>(field.id), m_valueTexts[index]);
    }
}

// An on/off lamp keeps its last colour while off; its zero state makes it look unlit.
void CCorvanMirelSolventStatusPage::ShowLamps() {
    const struct {
        CIndicator& lamp;
        int value;
        int colourWhenOn;
    } flags[] = {
        {m_runningLamp, m_nRunning, 1},
        {m_pumpOnLamp, m_nPumpOn, 1},
        {m_injectCycleLamp, m_nInjectCycle, 3},
    };
    for (const auto& flag : flags) {
        // An inject cycle value of 1, for example, gives colour 3 and then state 1; a later 0
        // changes the state alone.
        if (flag.value != 0)
            flag.lamp.SetColour(IndicatorColours::At(flag.colourWhenOn));
        flag.lamp.SetState(LampStateWord::LowWord(flag.value));
    }
    // Here the word itself selects the colour as well as the state, so the colour is set at each
    // refresh, at 0 too.
    m_readyLamp.SetColour(IndicatorColours::At(m_nNotReady));
    m_readyLamp.SetState(LampStateWord::LowWord(m_nNotReady));
    m_okLamp.SetColour(IndicatorColours::At(m_nError));
    m_okLamp.SetState(LampStateWord::LowWord(m_nError));
}

void CCorvanMirelSolventStatusPage::ShowValueTexts() {
    for (std::size_t index = 0; index < ValueFields().size(); ++index) {
        // Unbound slots belong to rows of another layout.
        if (m_valueTexts[index].GetSafeHwnd() != nullptr)
            m_valueTexts[index].SetCaption(this->*ValueFields()[index].text);
    }
}

void CCorvanMirelSolventStatusPage::OnTimer(UINT_PTR) {
    // The text comes from the global inlet status and not from m_status, so this line keeps
    // changing even when no new record reaches the page.
    m_strGeneralStatus = CGlobalInletStatus().GetGeneralStatusText();
    if (m_strGeneralStatus.IsEmpty())
        m_strGeneralStatus = kStatusUnknown;
    // Repaints the general status line alone; the other fields wait for UpdateFromStatus.
    m_generalStatusField.InvalidateAll(*this);
}

void CCorvanMirelSolventStatusPage::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) {
    // The value texts need no case here, since their captions are set in ShowValueTexts.
    if (drawItem != nullptr && controlId == static_cast<int>(IDC_SOLVENT_GENERAL_STATUS))
        StatusValueField::Draw(*drawItem, StatusValueField::WithoutLeadingBlanks(m_strGeneralStatus),
                               DT_LEFT);
    // Called for each item, including the one just painted and those this page does not know.
    CGenericPropertyPage::OnDrawItem(controlId, drawItem);
}

// Explains a lamp on a click. A state other than fault shows nothing; a fault with an empty text
// gets the standard notice with the information icon, and otherwise the text appears with the icon
// the caller chose.
void CCorvanMirelSolventStatusPage::ShowOnRequest(int stateWord, const CString& text, UINT iconWhenGiven) {
    if (stateWord != LampStateWord::fault)
        return;
    if (text.IsEmpty())
        AfxMessageBox(LampStateWord::noInformation, MB_OK | MB_ICONINFORMATION);
    else
        AfxMessageBox(text, MB_OK | iconWhenGiven);
}

// Uses the error word and text of the last record; the exclamation icon appears only if there is a
// text.
void CCorvanMirelSolventStatusPage::OnClickOkLamp() {
    ShowOnRequest(m_nError, m_strErrorInfo, MB_ICONEXCLAMATION);
}

// Works like the OK lamp, but on the not-ready word and with the information icon in both cases.
void CCorvanMirelSolventStatusPage::OnClickReadyLamp() {
    ShowOnRequest(m_nNotReady, m_strNotReadyInfo, MB_ICONINFORMATION);
}
