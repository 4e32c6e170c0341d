/*
 * Builds the docked status bar and keeps it current. The gradient mode taken at construction and
 * the LC-only flag found in Create decide the template, and the same two values then decide which
 * labels, pictures and lamps are bound. After that each timer tick copies the shared status into
 * members, formats the numbers as text, pushes the lamp states through the data exchange and
 * invalidates the value fields. The fields are owner-drawn, so their text reaches the screen only
 * when the resulting draw requests look up the formatted strings. Lamp clicks use the states and
 * texts kept from the latest poll.
 */
#include "status/CCorvanMirelStatusDialogBar.h"

#include "config/ConfigurationStore.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "host/utility/GetIniString.h"
#include "module/CorvanMirelModule.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/FrameConstants.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/resources/ResourceModuleScope.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"
#include "resources/CorvanMirelIds.h"
#include "resources/dialogs/StatusDialogBarIds.h"
#include "status/CGlobalInletStatus.h"
#include "status/IndicatorColours.h"
#include "status/LampStateWord.h"
#include "status/StatusValueField.h"
#include "status/StatusValueFormat.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The pictures share this one child id, so they cannot be told apart by GetDlgItem; they are
// reached through m_pictures instead.
constexpr UINT kPictureId = 0xFFFF;
constexpr UINT kPictureCursor = 126;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr DWORD kExternalProgramSize = 80;

// Says which templates hold a control: Full those with the acquisition section, Ternary those of
// gradient mode 3, Auxiliary those of gradient mode 4, Any all six.
enum class Templates { Full, Ternary, Auxiliary, Any };

// The placeholder is a control of the template that only lends its rectangle; bitmap and caption
// are resource ids of the module.
struct PicturePlace {
    UINT placeholder;
    UINT bitmap;
    UINT caption;
    Templates templates;
};

// In the order of the bar's nine pictures.
constexpr std::array<PicturePlace, 9> kPicturePlaces{{
    {IDC_BAR_RETENTION_TIME_PICTURE, IDB_STOPWATCH, IDS_RETENTION_TIME, Templates::Full},
    {IDC_BAR_RUN_TIME_PICTURE, IDB_STOPWATCH, IDS_RETENTION_TIME, Templates::Any},
    {IDC_BAR_FLOW_PICTURE, IDB_TWO_BOTTLES, IDS_FLOW_RATE, Templates::Any},
    {IDC_BAR_PRESSURE_PICTURE, IDB_PRESSURE_GAUGE, IDS_LC_PRESSURE, Templates::Any},
    {IDC_BAR_A_PICTURE, IDB_BOTTLE_A, IDS_GRADIENT_A, Templates::Any},
    {IDC_BAR_B_PICTURE, IDB_BOTTLE_B, IDS_GRADIENT_B, Templates::Any},
    {IDC_BAR_C_PICTURE, IDB_BOTTLE_C, IDS_GRADIENT_C, Templates::Ternary},
    {IDC_BAR_AUX_FLOW_PICTURE, IDB_TWO_BOTTLES, IDS_FLOW_RATE, Templates::Auxiliary},
    {IDC_BAR_AUX_PRESSURE_PICTURE, IDB_PRESSURE_GAUGE, IDS_LC_PRESSURE, Templates::Auxiliary},
}};

// The labels of the eight colour statics, in order; the last three belong to one kind of template.
constexpr std::array<std::pair<UINT, Templates>, 8> kLabels{{
    {IDC_BAR_TIME_LABEL, Templates::Any},
    {IDC_BAR_FLOW_LABEL, Templates::Any},
    {IDC_BAR_PRESSURE_LABEL, Templates::Any},
    {IDC_BAR_A_LABEL, Templates::Any},
    {IDC_BAR_B_LABEL, Templates::Any},
    {IDC_BAR_C_LABEL, Templates::Ternary},
    {IDC_BAR_AUX_FLOW_LABEL, Templates::Auxiliary},
    {IDC_BAR_AUX_PRESSURE_LABEL, Templates::Auxiliary},
}};

void ShowState(CIndicator& lamp, int state) {
    lamp.SetColour(IndicatorColours::At(state));
    lamp.SetState(LampStateWord::LowWord(state));
}

// With gradient mode 4 on an LC-only system, for example, Auxiliary and Any give true while Full
// and Ternary give false. The modes tested here must stay in step with TemplateFor.
bool Uses(Templates templates, int gradientMode, BOOL lcOnly) {
    switch (templates) {
    case Templates::Full:
        return !lcOnly;
    case Templates::Ternary:
        return gradientMode == 3;
    case Templates::Auxiliary:
        return gradientMode == 4;
    case Templates::Any:
        return true;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

} // namespace

const CRuntimeClass CCorvanMirelStatusDialogBar::runtimeClass =
    RuntimeClassFor<CCorvanMirelStatusDialogBar, CDialogBar>("CCorvanMirelStatusDialogBar");

// Messages not listed here are looked up in the base class's table, which the first entry links
// to.
const MessageTable& CCorvanMirelStatusDialogBar::GetThisMessageMap() {
    static const MessageTable table{&CStatusDialogBarBase::GetThisMessageMap(),
                                    {
                                        On<WM_TIMER>(&CCorvanMirelStatusDialogBar::OnTimer),
                                        On<WM_DRAWITEM>(&CCorvanMirelStatusDialogBar::OnDrawItem),
                                        On<WM_PAINT>(&CCorvanMirelStatusDialogBar::OnPaint),
                                        On<WM_ERASEBKGND>(&CCorvanMirelStatusDialogBar::OnEraseBkgnd),
                                    }};
    return table;
}

// Only the error and ready lamps answer a click; the operate lamp has no explanation to show.
const EventTable& CCorvanMirelStatusDialogBar::GetThisEventMap() {
    static const EventTable table{
        &CStatusDialogBarBase::GetThisEventMap(),
        {
            OnEvent(IDC_BAR_ERROR_LAMP, DISPID_CLICK, &CCorvanMirelStatusDialogBar::OnClickIndicatorError),
            OnEvent(IDC_BAR_READY_LAMP, DISPID_CLICK, &CCorvanMirelStatusDialogBar::OnClickIndicatorNotready),
        }};
    return table;
}

// The gradient mode is fixed here for the life of the bar, so that HasConfigChanged can later
// compare it with the configured one.
CCorvanMirelStatusDialogBar::CCorvanMirelStatusDialogBar()
    : m_nGradientMode(GetGradientMode()) {
    // Gives the value fields the text of their zero values, such as "0.00" for the retention time,
    // to draw until the first poll.
    FormatTexts();
}

// The window first, while the labels and pictures it holds still exist.
CCorvanMirelStatusDialogBar::~CCorvanMirelStatusDialogBar() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

// Any mode other than 3 or 4 falls back to the binary templates.
const char* CCorvanMirelStatusDialogBar::TemplateFor(int gradientMode, BOOL lcOnly) {
    switch (gradientMode) {
    case 3:
        return lcOnly ? "CORVANMIREL_STATUSDLGBAR_TERNARY_LCONLY" : "CORVANMIREL_STATUSDLGBAR_TERNARY";
    case 4:
        return lcOnly ? "CORVANMIREL_STATUSDLGBAR_AUXC_LCONLY" : "CORVANMIREL_STATUSDLGBAR_AUXC";
    default:
        return lcOnly ? "CORVANMIREL_STATUSDLGBAR_BINARY_LCONLY" : "CORVANMIREL_STATUSDLGBAR_BINARY";
    }
}

BOOL CCorvanMirelStatusDialogBar::HostHasNoMassSpectrometer() {
    std::array<char, kExternalProgramSize> program{};
    // Without an entry the text is "Empty", which does not contain the searched name, so the
    // acquisition section is shown. The search is case-sensitive and matches anywhere in the
    // entry, so a path or arguments around the name do no harm.
    GetIniString("Acquisition", "ExternalProgram", "Empty", program.data(), kExternalProgramSize);
    return std::strstr(program.data(), "DummyMS") != nullptr ? TRUE : FALSE;
}

BOOL CCorvanMirelStatusDialogBar::Create(CFrameWnd* frame, int barId, int, CPoint) {
    // Has to be settled first: the template choice, the lamp exchange and the placing of labels
    // and pictures all depend on it.
    m_bLcOnly = HostHasNoMassSpectrometer();
    m_pFrame = frame;
    {
        // The template is in this module's resources, not the host's. The inner block ends the
        // redirection as soon as the window exists, and on the failure return too.
        const ResourceModuleScope ownResources(CorvanMirelModule::Resources());
        if (!CDialogBar::Create(frame, ResourceId(TemplateFor(m_nGradientMode, m_bLcOnly)),
                                CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, static_cast<UINT>(barId)))
            return FALSE;
    }
    // OnPaint fills the whole client area, and without this style the fill would go over the child
    // controls.
    ModifyStyle(0, WS_CLIPCHILDREN);
    SetWindowText("Status");
    // The default size comes from the loaded template, so these copies must follow the creation of
    // the bar.
    m_sizeFloating = m_sizeDefault;
    m_sizeDocked = m_sizeDefault;
    SetBarStyle(CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE | CBRS_SIZE_DYNAMIC);
    // The first poll comes one period, 1000 ms, after this; until then the bar shows its initial
    // values.
    m_nTimerId = SetTimer(kPollTimer, kPollPeriod);
    m_bTimerRunning = TRUE;
    AttachLabels();
    PlacePictures();
    m_bRectExceeded = FALSE;
    return TRUE;
}

// Static because it initialises m_valueFields before the constructor's body runs. A field added
// here also needs a case in TextOfField, or it is drawn blank.
StatusFieldSet CCorvanMirelStatusDialogBar::ValueFields() {
    return {IDC_BAR_RETENTION_TIME, IDC_BAR_RUN_TIME,  IDC_BAR_FLOW,      IDC_BAR_AUX_FLOW, IDC_BAR_PRESSURE,
            IDC_BAR_AUX_PRESSURE,   IDC_BAR_PERCENT_A, IDC_BAR_PERCENT_B, IDC_BAR_PERCENT_C};
}

BOOL CCorvanMirelStatusDialogBar::HasConfigChanged() {
    return GetGradientMode() != m_nGradientMode ? TRUE : FALSE;
}

// A label the template lacks leaves its colour static unattached, deleted with the bar.
void CCorvanMirelStatusDialogBar::AttachLabels() {
    // Every slot gets an object, used or not, so no entry of m_labels is null once the bar is
    // created.
    for (std::size_t index = 0; index < kLabels.size(); ++index) {
        m_labels[index] = std::make_unique<CColorStaticST>();
        const auto [id, templates] = kLabels[index];
        if (Uses(templates, m_nGradientMode, m_bLcOnly) && GetDlgItem(static_cast<int>(id)) != nullptr)
            m_labels[index]->SubclassDlgItem(id, this);
    }
}

// Places the template does not use still get a picture object, but one without a window, which
// GetPicture reports as null.
void CCorvanMirelStatusDialogBar::PlacePictures() {
    for (std::size_t index = 0; index < kPicturePlaces.size(); ++index) {
        m_pictures[index] = std::make_unique<CStaticImage>();
        const PicturePlace& place = kPicturePlaces[index];
        if (Uses(place.templates, m_nGradientMode, m_bLcOnly))
            CreateStaticImage(*m_pictures[index], place.placeholder, place.bitmap, place.caption, kWhite,
                              FALSE, TRUE);
    }
}

void CCorvanMirelStatusDialogBar::CreateStaticImage(CStaticImage& picture, UINT placeholderId, UINT bitmapId,
                                                    UINT captionId, COLORREF background, BOOL withCursor,
                                                    BOOL last) {
    CWnd* placeholder = GetDlgItem(static_cast<int>(placeholderId));
    if (placeholder == nullptr)
        return;
    // GetWindowRect answers in screen coordinates, while a child window is created in its parent's
    // client coordinates.
    CRect area;
    placeholder->GetWindowRect(&area);
    ScreenToClient(&area);
    CString caption;
    {
        const ResourceModuleScope ownResources(CorvanMirelModule::Resources());
        caption.LoadString(captionId);
    }
    picture.Create(this, area, kPictureId, WS_CHILD | WS_VISIBLE);
    picture.Initialise(CorvanMirelModule::Instance(), bitmapId, withCursor ? kPictureCursor : 0, background,
                       caption, last, TRUE);
}

// Null for an index past the end, before Create has filled the slots, and for a picture that never
// got a window.
const CStaticImage* CCorvanMirelStatusDialogBar::GetPicture(std::size_t index) const {
    if (index >= m_pictures.size() || m_pictures[index] == nullptr ||
        m_pictures[index]->GetSafeHwnd() == nullptr)
        return nullptr;
    return m_pictures[index].get();
}

void CCorvanMirelStatusDialogBar::OnTimer(UINT_PTR id) {
    if (id == kPollTimer)
        TransferStatusData();
    // Every timer message is passed on, the bar's own poll included.
    Default();
}

BOOL CCorvanMirelStatusDialogBar::TransferStatusData() {
    const CGlobalInletStatus status;
    m_nErrorState = status.GetErrorState();
    m_nNotReadyState = status.GetNotReadyState();
    m_fRunTime = status.GetRunTime();
    m_fFlow = status.GetPumpFlow();
    m_fAuxFlow = status.GetAuxPumpFlow();
    m_fPressure = status.GetPumpPressure();
    m_fAuxPressure = status.GetAuxPumpPressure();
    m_fPercentA = status.GetPercentA();
    m_fPercentB = status.GetPercentB();
    m_fPercentC = status.GetPercentC();
    m_strNotReadyText = status.GetNotReadyText();
    m_strErrorText = status.GetErrorText();
    // Cleared first, so that a read that leaves its target alone shows zero and not the previous
    // poll's value. The operate colour below is treated the same way.
    m_fRetentionTime = 0.0f;
    OrvStatusGetFloat(OrvStatusItems::RetentionTime, &m_fRetentionTime);
    m_nOperateColour = 0;
    OrvStatusGetInt(OrvStatusItems::OperateColour, &m_nOperateColour);
    // The strings must be ready before the fields are invalidated, since drawing reads them.
    // UpdateData only reaches the lamps; the value fields take no part in the exchange and need
    // the separate invalidation.
    FormatTexts();
    UpdateData(FALSE);
    m_valueFields.InvalidateAll(*this);
    return TRUE;
}

void CCorvanMirelStatusDialogBar::FormatTexts() {
    StatusValueFormat::Time(m_strRunTime, m_fRunTime);
    StatusValueFormat::Flow(m_strFlow, m_fFlow);
    StatusValueFormat::Flow(m_strAuxFlow, m_fAuxFlow);
    StatusValueFormat::Pressure(m_strPressure, m_fPressure);
    StatusValueFormat::Pressure(m_strAuxPressure, m_fAuxPressure);
    StatusValueFormat::PercentA(m_strPercentA, m_fPercentA);
    StatusValueFormat::Percent(m_strPercentB, m_fPercentB);
    StatusValueFormat::Percent(m_strPercentC, m_fPercentC);
    // Two decimals: 3.14159 becomes "3.14".
    m_strRetentionTime.Format("%0.2f", static_cast<double>(m_fRetentionTime));
}

void CCorvanMirelStatusDialogBar::DoDataExchange(CDataExchange* exchange) {
    CStatusDialogBarBase::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_BAR_ERROR_LAMP, m_lamps[0]);
    DDX_Control(exchange, IDC_BAR_READY_LAMP, m_lamps[2]);
    // The operate lamp belongs to the acquisition section, so LC-only templates are not asked for
    // it.
    if (!m_bLcOnly)
        DDX_Control(exchange, IDC_BAR_OPERATE_LAMP, m_lamps[5]);
    // The lamps are set on every exchange, whichever its direction, so they also get their state
    // on the first one, before any poll.
    ShowState(m_lamps[2], m_nNotReadyState);
    ShowState(m_lamps[0], m_nErrorState);
    if (!m_bLcOnly)
        ShowState(m_lamps[5], m_nOperateColour);
}

// The pointer refers to the bar's own string, whose content changes with the next FormatTexts;
// null means the control is not a value field.
const CString* CCorvanMirelStatusDialogBar::TextOfField(int controlId) const {
    switch (static_cast<UINT>(controlId)) {
    case IDC_BAR_RETENTION_TIME:
        return &m_strRetentionTime;
    case IDC_BAR_PERCENT_A:
        return &m_strPercentA;
    case IDC_BAR_PERCENT_B:
        return &m_strPercentB;
    case IDC_BAR_PERCENT_C:
        return &m_strPercentC;
    case IDC_BAR_RUN_TIME:
        return &m_strRunTime;
    case IDC_BAR_FLOW:
        return &m_strFlow;
    case IDC_BAR_PRESSURE:
        return &m_strPressure;
    case IDC_BAR_AUX_FLOW:
        return &m_strAuxFlow;
    case IDC_BAR_AUX_PRESSURE:
        return &m_strAuxPressure;
    default:
        return nullptr;
    }
}

void CCorvanMirelStatusDialogBar::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) {
    if (drawItem != nullptr) {
        const CString* text = TextOfField(controlId);
        // Leading blanks would count in the centring and push the number to the right. A control
        // without a text gets an empty white field.
        StatusValueField::Draw(*drawItem,
                               text != nullptr ? StatusValueField::WithoutLeadingBlanks(*text) : CString(),
                               DT_CENTER, kWhite, kBlack);
    }
    CStatusDialogBarBase::OnDrawItem(controlId, drawItem);
}

void CCorvanMirelStatusDialogBar::OnPaint() {
    // Constructing the paint context validates the update region; without it Windows would keep
    // sending WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kWhite);
}

// The white fills of OnPaint and of each value field are the only background.
BOOL CCorvanMirelStatusDialogBar::OnEraseBkgnd(CDC*) {
    // Tells Windows the background is done, which avoids a flash of erased background before each
    // repaint.
    return TRUE;
}

// Only a lamp in the fault state has something to explain; a click in any other state does
// nothing. A fault without text gets the stock message.
void CCorvanMirelStatusDialogBar::ExplainOnRequest(int stateWord, const CString& text) const {
    if (stateWord != LampStateWord::fault)
        return;
    // Over the frame the bar is docked in, where the lamp was clicked.
    const CWnd* frame = GetTopLevelParent();
    ::MessageBox(frame != nullptr ? frame->GetSafeHwnd() : nullptr,
                 text.IsEmpty() ? LampStateWord::noInformation : text.GetString(), "Orvantis",
                 MB_OK | MB_ICONEXCLAMATION);
}

// State and text come from the same poll, so the box explains the lamp as last shown.
void CCorvanMirelStatusDialogBar::OnClickIndicatorError() {
    ExplainOnRequest(m_nErrorState, m_strErrorText);
}

void CCorvanMirelStatusDialogBar::OnClickIndicatorNotready() {
    ExplainOnRequest(m_nNotReadyState, m_strNotReadyText);
}

// Raises the redraw flag according to how the offered rectangle compares with the reference and
// the last one; it never lowers it. With a reference of 600 by 80, an offer of 500 by 60 raises it
// by width and marks the height as exceeded. A following offer of 700 by 100 raises it once more
// and clears the mark, and repeating that offer does nothing.
void CCorvanMirelStatusDialogBar::SetStatusDlgRedraw(CRect* rect) {
    if (rect == nullptr)
        return;
    const CRect offered = *rect;
    if (m_rectReference.Width() >= offered.Width())
        SetStatusDlgRedraw(TRUE);
    // Equal heights count as exceeded. While that lasts, the height asks for a redraw only when it
    // has grown since the previous offer.
    if (m_rectReference.Height() >= offered.Height()) {
        m_bRectExceeded = TRUE;
        if (m_rectLast.Height() < offered.Height())
            SetStatusDlgRedraw(TRUE);
    } else if (m_bRectExceeded) {
        SetStatusDlgRedraw(TRUE);
        m_bRectExceeded = FALSE;
    }
    // Stored last, because the comparison above needs the previous offer.
    m_rectLast = offered;
}
