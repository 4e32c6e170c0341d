/*
 * Translates the valve positions of a status record into words and paints them in owner-drawn
 * fields beside bitmap pictures. UpdateFromStatus keeps a copy of the record and passes each word
 * through ShowWord, which asks for a repaint only on a change; the resulting WM_DRAWITEM reaches
 * OnDrawItem, which finds the word again through TextOf. OnInitDialog prepares the pictures and
 * decides whether the divert row exists, and TextOf follows that decision.
 */
#include "status/CCorvanMirelValveStatusPage.h"

#include "config/ConfigurationStore.h"
#include "module/CorvanMirelModule.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/resources/ResourceModuleScope.h"
#include "resources/CorvanMirelIds.h"
#include "resources/dialogs/ValveStatusPageIds.h"
#include "status/CBitmapStatic.h"
#include "status/StatusValueField.h"

namespace {

struct Picture {
    UINT controlId;
    UINT bitmapId;
};

// The index of an entry is also its slot in m_pictures, so a longer table needs a larger
// PictureCount in the class.
constexpr std::array<Picture, 4> Pictures = {{
    {IDC_VALVE_SOLVENT_SELECT_PICTURE, IDB_TWO_BOTTLES},
    {IDC_VALVE_STREAM_SELECT_PICTURE, IDB_STREAM_SELECT_VALVE},
    {IDC_VALVE_VENT_PICTURE, IDB_VENT_VALVE},
    {IDC_VALVE_INJECTION_PICTURE, IDB_INJECTION_VALVE},
}};

const char* SolventSelectWord(std::int32_t position) {
    constexpr std::array<const char*, 4> words = {"None", "A1", "A2", "A3"};
    // Position 2 gives "A2"; -1 or 4 lies outside the table and gives nullptr, which tells the
    // caller to keep the word already shown.
    return position >= 0 && position < static_cast<std::int32_t>(words.size()) ? words[position] : nullptr;
}

} // namespace

const CRuntimeClass CCorvanMirelValveStatusPage::runtimeClass =
    RuntimeClassFor<CCorvanMirelValveStatusPage, CGenericPropertyPage>("CCorvanMirelValveStatusPage");

const MessageTable& CCorvanMirelValveStatusPage::GetThisMessageMap() {
    static const MessageTable table{&CGenericPropertyPage::GetThisMessageMap(),
                                    {
                                        On<WM_DRAWITEM>(&CCorvanMirelValveStatusPage::OnDrawItem),
                                    }};
    return table;
}

CCorvanMirelValveStatusPage::CCorvanMirelValveStatusPage()
    : CCorvanMirelValveStatusPage("CorvanMirel_ValveStatusPage") {}

CCorvanMirelValveStatusPage::CCorvanMirelValveStatusPage(const char* templateName)
    : CGenericPropertyPage(templateName, "Valve Status") {}

CCorvanMirelValveStatusPage::~CCorvanMirelValveStatusPage() = default;

int CCorvanMirelValveStatusPage::UpdateFromStatus(CCorvanMirelStatus& record, int direction) {
    // Here the record is output: the caller's copy is overwritten and no field changes.
    if (direction == 0) {
        record = m_status;
        return 1;
    }
    m_status = record;
    // Exactly 1 means injecting; 0, 2 or another value reads as loading.
    ShowWord(m_strInjectionValve, m_status.injectorValve == 1 ? "Injecting" : "Loading", IDC_VALVE_INJECTION);
    if (const char* word = SolventSelectWord(m_status.solventSelectValve))
        ShowWord(m_strSolventSelectValve, word, IDC_VALVE_SOLVENT_SELECT);
    ShowWord(m_strStreamSelectValve, m_status.streamSelectValve == 1 ? "Position One" : "Position Two",
             IDC_VALVE_STREAM_SELECT);
    // Unlike the neighbouring tests for 1, a nonzero value counts here, so 2 shows "Vent".
    ShowWord(m_strVentValve, m_status.ventValve != 0 ? "Vent" : "System", IDC_VALVE_VENT);
    // The word is kept up to date even when the divert row was removed; TextOf then withholds it
    // from drawing.
    ShowWord(m_strDivertValve, m_status.divertValve == 1 ? "MS" : "Waste", IDC_VALVE_DIVERT);
    return 1;
}

// A field is painted again only when its word changes: valves move seldom, reports come often.
void CCorvanMirelValveStatusPage::ShowWord(CString& shown, const char* word, UINT fieldId) {
    if (shown == word)
        return;
    shown = word;
    m_valueFields.Invalidate(*this, fieldId);
}

BOOL CCorvanMirelValveStatusPage::OnInitDialog() {
    // The base call must succeed first, because the steps below look up controls of the finished
    // dialog.
    if (!CGenericPropertyPage::OnInitDialog())
        return FALSE;
    CreatePictures();
    ArrangeDivertRow();
    return TRUE;
}

StatusFieldSet CCorvanMirelValveStatusPage::ValueFields() {
    return {IDC_VALVE_INJECTION, IDC_VALVE_SOLVENT_SELECT, IDC_VALVE_STREAM_SELECT, IDC_VALVE_VENT,
            IDC_VALVE_DIVERT};
}

void CCorvanMirelValveStatusPage::CreatePictures() {
    // Stays in force until the function returns, so it covers each SetPictureResource call in the
    // loop.
    const ResourceModuleScope ownResources(CorvanMirelModule::Resources());
    for (std::size_t index = 0; index < Pictures.size(); ++index) {
        // Emptied first, so a slot whose control is absent or cannot be subclassed ends as null,
        // and a second initialisation drops the old wrapper before making a new one.
        m_pictures[index].reset();
        if (GetDlgItem(static_cast<int>(Pictures[index].controlId)) == nullptr)
            continue;
        auto picture = std::make_unique<CBitmapStatic>();
        if (!picture->SubclassDlgItem(Pictures[index].controlId, this))
            continue;
        picture->SetPictureResource(Pictures[index].bitmapId);
        // The page owns the wrapper from here on; it has to live on because the control's messages
        // now run through it.
        m_pictures[index] = std::move(picture);
    }
}

void CCorvanMirelValveStatusPage::ArrangeDivertRow() {
    // Read once per dialog initialisation, so a later change of the configuration has no effect on
    // an open page.
    m_bDivertValveShown = GetMicroDumperConfig() != 0;
    for (const UINT id : {IDC_VALVE_DIVERT_LABEL, IDC_VALVE_DIVERT}) {
        CWnd* control = GetDlgItem(static_cast<int>(id));
        if (control == nullptr)
            continue;
        if (m_bDivertValveShown)
            control->ShowWindow(SW_SHOW);
        else
            control->DestroyWindow();
    }
}

const CString* CCorvanMirelValveStatusPage::TextOf(int controlId) const {
    switch (controlId) {
    case IDC_VALVE_INJECTION:
        return &m_strInjectionValve;
    case IDC_VALVE_SOLVENT_SELECT:
        return &m_strSolventSelectValve;
    case IDC_VALVE_STREAM_SELECT:
        return &m_strStreamSelectValve;
    case IDC_VALVE_VENT:
        return &m_strVentValve;
    case IDC_VALVE_DIVERT:
        return m_bDivertValveShown ? &m_strDivertValve : nullptr;
    default:
        return nullptr;
    }
}

void CCorvanMirelValveStatusPage::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) {
    if (const CString* text = TextOf(controlId); text != nullptr && drawItem != nullptr)
        StatusValueField::Draw(*drawItem, *text, DT_CENTER);
    // The base class receives the message in each case, after this page has drawn its own field,
    // so controls unknown to TextOf are still handled.
    CGenericPropertyPage::OnDrawItem(controlId, drawItem);
}
