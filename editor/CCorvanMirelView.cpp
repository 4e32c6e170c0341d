/*
 * Builds a property view whose set of pages depends on the kind text given to the constructor,
 * pump or autosampler. The constructors put that text in m_strTitle, CommonConstruct creates the
 * pages from it, and the page creation then replaces it with the title to show. Afterwards two
 * registered messages reach the view through its message table: one reloads the controls, the
 * other shows help.
 */
#include "editor/CCorvanMirelView.h"

#include "config/ConfigurationStore.h"
#include "editor/CChartPage.h"
#include "editor/CInitialEventsPage.h"
#include "editor/CMethodTypePage.h"
#include "editor/CMirelMixMethodPage.h"
#include "editor/CMirelSamplerInitialConsPage.h"
#include "editor/CPumpGradientPage.h"
#include "editor/CPumpGradientPageAuxC.h"
#include "editor/CPumpInitialConsPage.h"
#include "editor/events/CPumpExternEventPage.h"
#include "host/inlet/InletKernelMessages.h"
#include "module/ModuleHelp.h"
#include "module/ModuleMessages.h"

namespace {

const char* InitialConditionsTemplate(int gradientMode) {
    if (gradientMode == GradientModes::ternary)
        return CPumpInitialConsPage::ternaryTemplate;
    if (gradientMode == GradientModes::auxiliaryPump)
        return CPumpInitialConsPage::auxiliaryPumpTemplate;
    // Any mode other than the two tested above gets the binary template.
    return CPumpInitialConsPage::binaryTemplate;
}

} // namespace

const CRuntimeClass CCorvanMirelView::runtimeClass =
    RuntimeClassFor<CCorvanMirelView, CGenericPropertyView>("CCorvanMirelView");

// The table is built once, at the first call. It links to the base's table, so messages not listed
// here can still find the base's handlers.
const MessageTable& CCorvanMirelView::GetThisMessageMap() {
    static const MessageTable table{
        &CGenericPropertyView::GetThisMessageMap(),
        {
            OnRegistered(WM_CORVANMIREL_UPDATEVIEW, &CCorvanMirelView::OnUpdateView),
            OnRegistered(WM_WINDOWHELP.Number(), &CCorvanMirelView::OnHelp),
        }};
    return table;
}

// Does not run CommonConstruct, so none of the pages below are added this way.
CCorvanMirelView::CCorvanMirelView() = default;

CCorvanMirelView::CCorvanMirelView(UINT templateId, LPCTSTR kind, CWnd* parent, DWORD style)
    : CGenericPropertyView(templateId, parent, style) {
    m_strTitle = kind;
    CommonConstruct(parent, style);
}

CCorvanMirelView::CCorvanMirelView(LPCTSTR templateName, LPCTSTR kind, CWnd* parent, DWORD style)
    : CGenericPropertyView(templateName, parent, style) {
    m_strTitle = kind;
    CommonConstruct(parent, style);
}

void CCorvanMirelView::CommonConstruct(CWnd* parent, DWORD style) {
    // m_strTitle must hold the kind at this point; after the call it holds the display title if
    // the kind was recognised.
    m_nPageCount = CreateViewPages(nullptr, m_strTitle);
    CGenericPropertyView::CommonConstruct(parent, style);
    m_strHelpFile = helpFile;
    m_bShowPageToolTips = FALSE;
}

int CCorvanMirelView::CreateViewPages(void*, const CString& kind) {
    int added = 0;
    // `kind` can refer to m_strTitle itself, which both page creators overwrite, so it must not be
    // read after one of them has run. An unknown kind adds no pages and gives 0.
    if (kind == pumpKind)
        added = CreatePumpPages();
    else if (kind == autosamplerKind)
        added = CreateAutosamplerPages();
    m_strDataTypeName = dataTypeName;
    return added;
}

int CCorvanMirelView::CreatePumpPages() {
    m_strTitle = "Corvan Mirel";
    // The mode is read once, so the template of the first page and the presence of the auxiliary
    // page agree.
    const int gradientMode = GetGradientMode();
    AddPage(new CPumpInitialConsPage(InitialConditionsTemplate(gradientMode)), -1);
    AddPage(new CPumpGradientPage(CPumpGradientPage::templateName), -1);
    int added = 2;
    if (gradientMode == GradientModes::auxiliaryPump) {
        AddPage(new CPumpGradientPageAuxC(CPumpGradientPageAuxC::templateName), -1);
        ++added;
    }
    AddPage(new CInitialEventsPage, -1);
    AddPage(new CPumpExternEventPage, -1);
    AddPage(new CChartPage, -1);
    AddPage(new CMethodTypePage, -1);
    // The four pages added just above are counted here: 2 + 4 gives 6, or 7 with the auxiliary
    // page. A page added or removed must change this count too, as it becomes m_nPageCount.
    return added + 4;
}

int CCorvanMirelView::CreateAutosamplerPages() {
    m_strTitle = "Corvan Mirel Autosampler";
    AddPage(new CMirelSamplerInitialConsPage, -1);
    AddPage(new CMirelMixMethodPage, -1);
    return 2;
}

LRESULT CCorvanMirelView::OnHelp(WPARAM command, LPARAM kind) {
    // A kind other than 1 or 2 keeps the status topic.
    UINT topic = statusHelpTopic;
    if (kind == 1)
        topic = pumpHelpTopic;
    else if (kind == 2)
        topic = autosamplerHelpTopic;
    return ModuleHelp::ShowTopic(m_strHelpFile, static_cast<UINT>(command), topic);
}

LRESULT CCorvanMirelView::OnUpdateView(WPARAM, LPARAM) {
    // FALSE is the loading direction, from the data to the controls, so this does not save what
    // the controls hold.
    return UpdateData(FALSE);
}
