// The valve status page, held and refreshed by the status view as the inlet kernel feeds it: the
// position words read from what its owner-drawn fields paint, the pictures, the divert valve's row
// with and without the micro dumper, and layouts that lack some of the fields.

#include "status/CCorvanMirelValveStatusPage.h"

#include "ReducedLayouts.h"
#include "StatusViewHost.h"
#include "host/inlet/HostRegistry.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/SystemColours.h"
#include "platform/resources/ResourceModuleScope.h"
#include "resources/dialogs/ValveStatusPageIds.h"
#include "tests/module/StartedModule.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Registry setting that decides whether the page gets its divert valve row; a test that wants the
// row writes 1 here before it calls Open.
const char* const MicroDumperPath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\MicroDumper";

class ValveStatusPageTest : public ::testing::Test {
protected:
    // What the four value fields show, in the page's row order: solvent select, stream select, vent,
    // injection.
    std::vector<std::vector<std::string>> Rows() const {
        std::vector<std::vector<std::string>> rows;
        for (const UINT id :
             {IDC_VALVE_SOLVENT_SELECT, IDC_VALVE_STREAM_SELECT, IDC_VALVE_VENT, IDC_VALVE_INJECTION})
            rows.push_back(Painted(id));
        return rows;
    }
    // The view with the valve tab shown.
    void Open() {
        // The valve page is tab index 1, the index that Page() and Painted() pass on. The words
        // painted by the next call are dropped, because it is made just to bring that tab up.
        host.Open(2);
        Painted(IDC_VALVE_SOLVENT_SELECT);
    }
    CCorvanMirelValveStatusPage& Page() const { return host.PageAt<CCorvanMirelValveStatusPage>(1); }
    std::vector<std::string> Painted(UINT id) const { return host.PaintedOnTab(1, id); }
    // Each call starts from a new default record, so nothing set by an earlier Refresh carries
    // over: fields that the change leaves alone are reported with their initial values again.
    void Refresh(const std::function<void(CCorvanMirelStatus&)>& change) {
        CCorvanMirelStatus record;
        change(record);
        host.Report(record);
    }

    // The order matters: host is built from session, so session has to be constructed first and
    // outlive it. The reduced layouts leave the resource chain before a test body runs and return
    // to it before the host is torn down.
    TestSession session;
    StartedModule module;
    StatusViewHost host{session};
    ReducedLayouts reducedLayouts;
};

using Texts = std::vector<std::string>;

// These are the page's own starting words, not those of a default record: solvent select shows
// "Position Two" here but "A1" as soon as a default record arrives, as the next test shows.
TEST_F(ValveStatusPageTest, BeforeTheFirstUpdateTheFieldsShowTheInitialWords) {
    Open();
    EXPECT_EQ(Page().GetTabCaption(), "Valve Status");
    EXPECT_THAT(Rows(), ElementsAre(Texts{"Position Two"}, Texts{"Position Two"}, Texts{"Position One"},
                                    Texts{"Position One"}));
}

TEST_F(ValveStatusPageTest, ARecordWithItsInitialValuesShowsA1PositionOneSystemAndInjecting) {
    Open();
    host.Report(CCorvanMirelStatus());
    EXPECT_THAT(Rows(), ElementsAre(Texts{"A1"}, Texts{"Position One"}, Texts{"System"}, Texts{"Injecting"}));
}

// Injection has one word for 1 and the other for 0 and 2, and stream select treats 0 and 2 alike.
// Vent works the other way round: 0 is "System", while both 1 and -1 are "Vent". Solvent select
// gives each position its own word.
TEST_F(ValveStatusPageTest, EachPositionBecomesItsWord) {
    Open();
    const struct {
        std::int32_t CCorvanMirelStatus::*field;
        std::int32_t value;
        UINT shownIn;
        const char* word;
    } cases[] = {
        {&CCorvanMirelStatus::injectorValve, 2, IDC_VALVE_INJECTION, "Loading"},
        {&CCorvanMirelStatus::injectorValve, 0, IDC_VALVE_INJECTION, "Loading"},
        {&CCorvanMirelStatus::injectorValve, 1, IDC_VALVE_INJECTION, "Injecting"},
        {&CCorvanMirelStatus::streamSelectValve, 0, IDC_VALVE_STREAM_SELECT, "Position Two"},
        {&CCorvanMirelStatus::streamSelectValve, 2, IDC_VALVE_STREAM_SELECT, "Position Two"},
        {&CCorvanMirelStatus::ventValve, -1, IDC_VALVE_VENT, "Vent"},
        {&CCorvanMirelStatus::ventValve, 1, IDC_VALVE_VENT, "Vent"},
        {&CCorvanMirelStatus::ventValve, 0, IDC_VALVE_VENT, "System"},
        {&CCorvanMirelStatus::solventSelectValve, 0, IDC_VALVE_SOLVENT_SELECT, "None"},
        {&CCorvanMirelStatus::solventSelectValve, 2, IDC_VALVE_SOLVENT_SELECT, "A2"},
        {&CCorvanMirelStatus::solventSelectValve, 3, IDC_VALVE_SOLVENT_SELECT, "A3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // The member pointer picks the field to set, so a row such as ventValve with -1 reports a
        // default record that differs in that one field.
        Refresh([&](CCorvanMirelStatus& record) { record.*c.field = c.value; });
        EXPECT_THAT(Painted(c.shownIn), ElementsAre(c.word));
    }
}

// Unlike the other valves, solvent select has no word to fall back on. After position 2 the field
// shows "A2", and the records with 7, -1 and 4 that follow one another must all leave it there; 4
// is the first value past A3.
TEST_F(ValveStatusPageTest, ASolventSelectPositionOutsideNoneToA3KeepsThePreviousWord) {
    Open();
    Refresh([](CCorvanMirelStatus& record) { record.solventSelectValve = 2; });
    for (const std::int32_t unknown : {7, -1, 4}) {
        Refresh([&](CCorvanMirelStatus& record) { record.solventSelectValve = unknown; });
        EXPECT_THAT(Painted(IDC_VALVE_SOLVENT_SELECT), ElementsAre("A2")) << unknown;
    }
}

TEST_F(ValveStatusPageTest, AFieldIsPaintedCentredInMenuTextOnButtonFace) {
    Open();
    host.Report(CCorvanMirelStatus());

    const CWnd* field = Page().GetDlgItem(static_cast<int>(IDC_VALVE_STREAM_SELECT));
    ASSERT_NE(field, nullptr);
    CRect client;
    field->GetClientRect(&client);
    const DisplayList& painted = field->GetDisplayList();
    const auto fills = painted.OfKind(DisplayItemKind::FillRect);
    // The first fill has to be the background over the whole client area. The text gets the same
    // rectangle, so its centring flags centre it in the field and not in some smaller box.
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front()->rect, client);
    EXPECT_EQ(fills.front()->colour, GetSysColor(COLOR_BTNFACE));
    const DisplayItem* text = painted.FindText("Position One");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, client);
    EXPECT_EQ(text->format, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(text->textColour, GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(text->bkColour, GetSysColor(COLOR_BTNFACE));
}

// Direction 1 hands a record to the page and direction 0 reads it back; the page has no window
// here, so neither direction may depend on its controls. The vent value -4 shows that the raw
// number is kept and not reduced to the word it maps to, and spareText2 stands for data that the
// page has no row for.
TEST_F(ValveStatusPageTest, DirectionZeroGivesBackTheLastRecordFieldForField) {
    CCorvanMirelValveStatusPage page;
    CCorvanMirelStatus sent;
    sent.injectorValve = 2;
    sent.solventSelectValve = 3;
    sent.ventValve = -4;
    sent.divertValve = 0;
    sent.flow = 0.125f;
    sent.SetStatusInfo("Scanning");
    sent.spareText2.Set("carried");
    ASSERT_EQ(page.UpdateFromStatus(sent, 1), 1);

    // Starts with default values that differ from those sent, so the wire forms can match only if
    // the page filled the record in.
    CCorvanMirelStatus returned;
    EXPECT_EQ(page.UpdateFromStatus(returned, 0), 1);
    EXPECT_EQ(returned.ToWire(), sent.ToWire());
}

TEST_F(ValveStatusPageTest, EachValveHasItsPicture) {
    Open();
    for (const UINT id : {IDC_VALVE_SOLVENT_SELECT_PICTURE, IDC_VALVE_STREAM_SELECT_PICTURE,
                          IDC_VALVE_VENT_PICTURE, IDC_VALVE_INJECTION_PICTURE}) {
        SCOPED_TRACE(id);
        const CWnd* picture = Page().GetDlgItem(static_cast<int>(id));
        ASSERT_NE(picture, nullptr);
        const auto drawn = picture->GetDisplayList().OfKind(DisplayItemKind::Picture);
        // Exactly one picture, drawn from the top left corner of its control.
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn.front()->rect.TopLeft(), CPoint(0, 0));
    }
}

TEST_F(ValveStatusPageTest, WithoutTheMicroDumperThePageHasOnlyItsFourRows) {
    Open();
    // The record carries a divert position on purpose: the setting decides whether the row exists,
    // and a reported valve state must not bring it up.
    Refresh([](CCorvanMirelStatus& record) { record.divertValve = 0; });

    // The controls must be absent altogether, as a hidden one would still be found by its id.
    EXPECT_EQ(Page().GetDlgItem(static_cast<int>(IDC_VALVE_DIVERT)), nullptr);
    EXPECT_EQ(Page().GetDlgItem(static_cast<int>(IDC_VALVE_DIVERT_LABEL)), nullptr);
    EXPECT_THAT(Rows(), ElementsAre(Texts{"A1"}, Texts{"Position One"}, Texts{"System"}, Texts{"Injecting"}));
}

TEST_F(ValveStatusPageTest, WithTheMicroDumperAFifthRowShowsTheDivertValve) {
    // Written before Open so that the row is already there when the page comes up, which the
    // lookups below rely on.
    ASSERT_TRUE(WriteRegistryPath(MicroDumperPath, 1));
    Open();

    CWnd* label = Page().GetDlgItem(static_cast<int>(IDC_VALVE_DIVERT_LABEL));
    CWnd* field = Page().GetDlgItem(static_cast<int>(IDC_VALVE_DIVERT));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(field, nullptr);
    CString caption;
    label->GetWindowText(caption);
    EXPECT_EQ(caption, "Divert Valve:");
    EXPECT_TRUE(label->IsWindowVisible());
    EXPECT_TRUE(field->IsWindowVisible());
    // The word shown until the first record arrives. No position in the table below leads back to
    // it.
    EXPECT_THAT(Painted(IDC_VALVE_DIVERT), ElementsAre("Not Installed"));

    const struct {
        std::int32_t divertValve;
        // Only 1 means "MS"; 0, 2 and -1 all read "Waste", so an unexpected position is not
        // reported as flow to the MS.
        const char* word;
    } cases[] = {{1, "MS"}, {0, "Waste"}, {2, "Waste"}, {-1, "Waste"}};
    for (const auto& c : cases) {
        Refresh([&](CCorvanMirelStatus& record) { record.divertValve = c.divertValve; });
        EXPECT_THAT(Painted(IDC_VALVE_DIVERT), ElementsAre(c.word)) << c.divertValve;
    }
    // The last record changed nothing but the divert valve, so the four standard rows show the
    // words of a default record.
    EXPECT_THAT(Rows(), ElementsAre(Texts{"A1"}, Texts{"Position One"}, Texts{"System"}, Texts{"Injecting"}));
}

TEST_F(ValveStatusPageTest, ALayoutWithoutSomeFieldsIsRefreshedThroughTheFieldsItHas) {
    {
        // The scope covers the opening alone. The page is built from the reduced layout, and the
        // refresh below runs after the module's normal layouts are current again.
        const ResourceModuleScope reduced(reducedLayouts.Module());
        Open();
    }
    Refresh([](CCorvanMirelStatus& record) {
        record.solventSelectValve = 3;
        record.streamSelectValve = 0;
    });

    EXPECT_THAT(Painted(IDC_VALVE_SOLVENT_SELECT), ElementsAre("A3"));
    EXPECT_THAT(Painted(IDC_VALVE_STREAM_SELECT), ElementsAre("Position Two"));
    // These missing controls prove that the reduced layout was really used; the refresh above had
    // to pass over the injection field without failing.
    EXPECT_EQ(Page().GetDlgItem(static_cast<int>(IDC_VALVE_INJECTION)), nullptr);
    EXPECT_EQ(Page().GetDlgItem(static_cast<int>(IDC_VALVE_VENT_PICTURE)), nullptr);
}

TEST_F(ValveStatusPageTest, IsCreatableByItsClassNameWithTheDefaultTemplate) {
    const CRuntimeClass& runtime = CCorvanMirelValveStatusPage::runtimeClass;
    EXPECT_STREQ(runtime.m_lpszClassName, "CCorvanMirelValveStatusPage");
    // 0xFFFF is the schema number MFC gives to classes that can be created at run time but not
    // serialized.
    EXPECT_EQ(runtime.m_wSchema, 0xFFFFu);
    // The caller owns the object that CreateObject returns. The pointer outlives the OpenInFrame
    // call at the end, which borrows the page by reference.
    std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CCorvanMirelValveStatusPage"));
    auto* made = dynamic_cast<CCorvanMirelValveStatusPage*>(created.get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(&CGenericPropertyPage::runtimeClass));
    EXPECT_EQ(made->GetTemplateName(), "CorvanMirel_ValveStatusPage");
    EXPECT_EQ(made->GetTabCaption(), "Valve Status");
    EXPECT_TRUE(host.OpenInFrame(*made));
}

} // namespace
