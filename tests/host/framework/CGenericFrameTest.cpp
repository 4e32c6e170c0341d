// The host frame finds its command menus and toolbars by name, routes commands and update rules to
// its command menus, switches views, and its toolbars' button sets follow UpdateButtonInfo.

#include "host/framework/CGenericFrame.h"

#include "TestData.h"
#include "data/framework_test_ids.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPropertyView.h"
#include "platform/frames/CommandUIEntries.h"
#include "platform/frames/MenuInput.h"
#include "platform/resources/Bitmap.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Its update rules read public flags, so a test sets a flag, has the rules run and looks at the
// item: pumpOn decides flow's text, lampFitted whether lamp can be chosen.
class TestCommandMenu : public CCommandMenu {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The resource is loaded here because the frame finds a menu by its resource name, so the name
    // has to be there before AddCommandMenu. Left null, the owner becomes the frame on adding.
    explicit TestCommandMenu(CWnd* owner = nullptr)
        : CCommandMenu(owner) {
        SetCaption("&Instrument");
        LoadCommandMenu("FrameworkTestMenu");
    }

    bool pumpOn = false;
    bool lampFitted = false;
    int flowCommands = 0;

private:
    void OnFlow() { ++flowCommands; }
    void OnLamp() {}
    void OnUpdateFlow(CCmdUI* element) { element->SetText(pumpOn ? "&Flow Off" : "&Flow On"); }
    void OnUpdateLamp(CCmdUI* element) { element->Enable(lampFitted); }
};

const MessageTable& TestCommandMenu::GetThisMessageMap() {
    // The first element links to the base class's table, so messages without an entry here go on
    // to it. ID_TEST_RUN and ID_TEST_ORPHAN have no entry in this table.
    static const MessageTable table{&CCommandMenu::GetThisMessageMap(),
                                    {
                                        OnCommand(ID_TEST_FLOW, &TestCommandMenu::OnFlow),
                                        OnUpdateCommand(ID_TEST_FLOW, &TestCommandMenu::OnUpdateFlow),
                                        OnCommand(ID_TEST_LAMP, &TestCommandMenu::OnLamp),
                                        OnUpdateCommand(ID_TEST_LAMP, &TestCommandMenu::OnUpdateLamp),
                                    }};
    return table;
}

class CGenericFrameTest : public ::testing::Test {
protected:
    // The members' initializers have run by now, so session, frame and menu exist before the
    // window is made. The handle is kept apart from the frame so that the destructor can ask
    // whether the window still exists without touching the frame, which a test may have destroyed.
    CGenericFrameTest() {
        frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400));
        window = frame->GetSafeHwnd();
        frame->AddCommandMenu(menu);
    }
    ~CGenericFrameTest() override {
        if (IsWindow(window))
            frame->DestroyWindow();
    }

    // Looks up by command id rather than position, so it finds items inside the popups as well as
    // on the bar itself.
    CString MenuText(UINT id) const {
        CString text;
        frame->GetMenu()->GetMenuString(id, text, MF_BYCOMMAND);
        return text;
    }
    bool Enabled(UINT id) const {
        return (frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }

    // Declared first, so the session starts before the frame and the menu are made and ends only
    // after the destructor's body has closed the window.
    TestSession session;
    CGenericFrame* frame = new CGenericFrame;
    TestCommandMenu* menu = new TestCommandMenu;
    HWND window = nullptr;
};

TEST_F(CGenericFrameTest, CommandMenusAreFoundByTheirResourceNameInAnyCase) {
    EXPECT_EQ(frame->FindCommandMenuFromResource("FrameworkTestMenu"), menu);
    // Names match without regard to case, but the whole name has to match. The caption
    // "&Instrument" plays no part.
    EXPECT_EQ(frame->FindCommandMenuFromResource("FRAMEWORKTESTMENU"), menu);
    EXPECT_EQ(frame->FindCommandMenuFromResource("MirelToolsMenu"), nullptr);
    EXPECT_EQ(menu->GetOwnerWnd(), frame) << "a menu without owner gets the frame";
    EXPECT_EQ(menu->GetResourceName(), "FrameworkTestMenu");
    // The refusal rests on the name alone: this is a different object, yet its constructor loads
    // the same resource as the menu already added.
    EXPECT_FALSE(frame->AddCommandMenu(new TestCommandMenu)) << "one menu per resource name";
    EXPECT_FALSE(frame->AddCommandMenu(nullptr));
}

TEST_F(CGenericFrameTest, TheMenuBarShowsTheCommandMenuUnderItsCaption) {
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    // One command menu gives one popup on the bar. The bar is asked by position here because a
    // popup has no command id of its own.
    ASSERT_EQ(bar->GetMenuItemCount(), 1);
    CString caption;
    bar->GetMenuString(0, caption, MF_BYPOSITION);
    EXPECT_EQ(caption, "&Instrument");
    EXPECT_EQ(bar->GetSubMenu(0)->GetMenuItemCount(), 5);
    EXPECT_EQ(MenuText(ID_TEST_RUN), "Run &Method");
}

TEST_F(CGenericFrameTest, TheCommandMenusUpdateRulesAndHandlersRunThroughTheFrame) {
    menu->pumpOn = true;
    // Opening the popup is enough to run the update rules. No UpdateCommandUI call comes before
    // it, so the text and the greying seen next come from the opening.
    MenuInput::OpenMenuBarPopup(frame->GetSafeHwnd(), 0);
    EXPECT_EQ(MenuText(ID_TEST_FLOW), "&Flow Off");
    EXPECT_FALSE(Enabled(ID_TEST_LAMP));
    EXPECT_FALSE(Enabled(ID_TEST_ORPHAN)) << "nothing handles it";
    MenuInput::CloseMenu(frame->GetSafeHwnd());

    menu->lampFitted = true;
    menu->pumpOn = false;
    // The second way to run the rules: no popup is open now, and the items have to follow the
    // changed flags all the same.
    frame->UpdateCommandUI();
    EXPECT_EQ(MenuText(ID_TEST_FLOW), "&Flow On");
    EXPECT_TRUE(Enabled(ID_TEST_LAMP));

    EXPECT_TRUE(MenuInput::ChooseMenuItem(frame->GetSafeHwnd(), ID_TEST_FLOW));
    // Pending messages are handled before the count is read, so a choice that is still queued
    // reaches OnFlow. The count of 1 also shows that the two rounds of updating did not run the
    // command.
    session.DispatchPending();
    EXPECT_EQ(menu->flowCommands, 1);
}

TEST_F(CGenericFrameTest, ToolBarsAreFoundByName) {
    CExtendedToolBar* bar = frame->CreateToolBar("FrameworkTestBar", AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->GetToolBar("frameworktestbar"), bar);
    EXPECT_EQ(frame->GetToolBar("DefToolBar3"), nullptr);
    // The name is already taken, and another control id does not make it free.
    EXPECT_EQ(frame->CreateToolBar("FrameworkTestBar", AFX_IDW_TOOLBAR + 1), nullptr);
    EXPECT_TRUE(bar->HasButtonSet("FrameworkTestBar"));
    EXPECT_EQ(bar->GetCount(), 7);
    // Positions also count items without a picture. Run is at index 4, while the next test finds
    // its picture to be number 2 of the set.
    EXPECT_EQ(bar->GetItemID(4), ID_TEST_RUN);
}

TEST_F(CGenericFrameTest, UpdateButtonInfoSwitchesTheButtonToThePictureOfItsState) {
    CExtendedToolBar* bar = frame->CreateToolBar("DefToolBar3", AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    // Button sets are kept by name, so the bar takes this one beside its own name and refuses it a
    // second time.
    ASSERT_TRUE(bar->AddButtonSet("FrameworkTestBar"));
    EXPECT_FALSE(bar->AddButtonSet("FrameworkTestBar"));
    const int run = bar->CommandToIndex(ID_TEST_RUN);
    UINT id = 0;
    UINT style = 0;
    // Starts at a value that is no picture index, so an output left unwritten cannot pass for the
    // expected 2.
    int image = -1;
    bar->GetButtonInfo(run, id, style, image);
    EXPECT_EQ(image, 2) << "the third button of the set";
    EXPECT_EQ(bar->GetButtonInfoState("FrameworkTestBar", ID_TEST_RUN), 0);

    EXPECT_TRUE(bar->UpdateButtonInfo("frameworkTESTbar", ID_TEST_RUN, 1));
    bar->GetButtonInfo(run, id, style, image);
    // A state picks the row and the button keeps its column. With four pictures to a row, state 1
    // turns picture 2 into 2 + 1 * 4 = 6, and state 0 leads back to 2.
    EXPECT_EQ(image, 2 + 4) << "the set's second row of pictures";
    EXPECT_EQ(bar->GetButtonInfoState("FrameworkTestBar", ID_TEST_RUN), 1);
    EXPECT_TRUE(bar->UpdateButtonInfo("FrameworkTestBar", ID_TEST_RUN, 0));
    bar->GetButtonInfo(run, id, style, image);
    EXPECT_EQ(image, 2);

    // State 7 would need picture 2 + 7 * 4 = 30. The call still succeeds and the state is
    // remembered, but the button keeps the picture it had, so state and picture can differ.
    EXPECT_TRUE(bar->UpdateButtonInfo("FrameworkTestBar", ID_TEST_RUN, 7)) << "kept, no such picture";
    EXPECT_EQ(bar->GetButtonInfoState("FrameworkTestBar", ID_TEST_RUN), 7);
    bar->GetButtonInfo(run, id, style, image);
    EXPECT_EQ(image, 2);
    EXPECT_FALSE(bar->UpdateButtonInfo("TavrinToolBar", ID_TEST_RUN, 1));
    EXPECT_FALSE(bar->UpdateButtonInfo("FrameworkTestBar", ID_TEST_ORPHAN, 1));
    // -1 tells a button the set does not have from one in state 0, the state a button starts in.
    EXPECT_EQ(bar->GetButtonInfoState("FrameworkTestBar", ID_TEST_ORPHAN), -1);
    ASSERT_NE(bar->GetBitmap(), nullptr);
    EXPECT_EQ(bar->GetBitmap()->Width(), 128);
}

TEST_F(CGenericFrameTest, SwitchViewReplacesTheActiveViewByAFreshOne) {
    CGenericDoc document;
    auto* data = new TestData;
    document.AddData(data);
    // The order matters: the view becomes a child of the frame under the first pane's id, then
    // joins the document, and only then is made active, so that the frame can reach the document
    // through it.
    auto* old = new CGenericPropertyView;
    ASSERT_TRUE(old->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame,
                            AFX_IDW_PANE_FIRST));
    document.AddView(old);
    frame->SetActiveView(old);
    EXPECT_EQ(frame->GetActiveGenericDoc(), &document);

    ASSERT_TRUE(frame->SwitchView(0, 0, 0));
    CView* fresh = frame->GetActiveView();
    ASSERT_NE(fresh, nullptr);
    // From the switch on, only the old view's address is used, never the object, as the switch may
    // have destroyed it.
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->IsKindOf(RuntimeClassOf<CGenericPropertyView>()));
    EXPECT_EQ(fresh->GetDocument(), &document);
    EXPECT_EQ(fresh->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    // The new view takes over the pane id and the document, and the old one has left the
    // document's list, so exactly one view remains.
    EXPECT_THAT(document.GetViews(), ::testing::ElementsAre(fresh));
    // Closed here and not left to the fixture, because the document is a local that ends with this
    // body while the frame still shows a view of it. The fixture's destructor then finds the
    // handle dead and does nothing.
    frame->DestroyWindow();
}

// A command menu that carries the flow and load commands whether or not its popup holds them, as the
// control and tools menus share their tool commands; it records what it carried out.
class SharingCommandMenu : public CCommandMenu {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    SharingCommandMenu(const char* caption, const char* resourceName) {
        SetCaption(caption);
        LoadCommandMenu(resourceName);
    }

    // Ids in the order they were carried out, so a command that arrives twice shows as two
    // entries.
    std::vector<UINT> carriedOut;
    bool loadEnabled = true;

private:
    void OnFlow() { carriedOut.push_back(ID_TEST_FLOW); }
    void OnLoad() { carriedOut.push_back(ID_TEST_LOAD); }
    void OnUpdateLoad(CCmdUI* element) { element->Enable(loadEnabled); }
};

const MessageTable& SharingCommandMenu::GetThisMessageMap() {
    using M = SharingCommandMenu;
    // Load has an update rule, flow has none, so flow's state depends only on there being a
    // handler for it.
    static const MessageTable table{&CCommandMenu::GetThisMessageMap(),
                                    {
                                        OnCommand(ID_TEST_FLOW, &M::OnFlow),
                                        OnCommand(ID_TEST_LOAD, &M::OnLoad),
                                        OnUpdateCommand(ID_TEST_LOAD, &M::OnUpdateLoad),
                                    }};
    return table;
}

// "&Instrument" first on the bar with flow in its popup, "&Tools" after it with load in its popup;
// both handle both commands. The toolbar has buttons for both.
class SharedCommandsTest : public ::testing::Test {
protected:
    enum class Source { MenuBar, ToolBar, Accelerator };

    // The order of adding decides which menu counts as the first, and the tests expect instrument
    // to be it. The toolbar is checked in the tests, since a constructor cannot use ASSERT macros.
    SharedCommandsTest() {
        frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400));
        frame->AddCommandMenu(instrument);
        frame->AddCommandMenu(tools);
        bar = frame->CreateToolBar("FrameworkTestBar", AFX_IDW_TOOLBAR);
    }
    ~SharedCommandsTest() override { frame->DestroyWindow(); }

    // Gives the command the way a user would from that source. The update comes first so that
    // items and buttons show the present rules, as a disabled one would not take the choice.
    void Give(Source source, UINT id) {
        frame->UpdateCommandUI();
        switch (source) {
        case Source::MenuBar:
            MenuInput::ChooseMenuItem(frame->GetSafeHwnd(), id);
            break;
        case Source::ToolBar: {
            CRect button;
            // The rectangle is in the toolbar's client coordinates while the click is given in
            // screen coordinates, hence the conversion of the centre.
            bar->GetItemRect(bar->CommandToIndex(id), &button);
            CPoint centre = button.CenterPoint();
            bar->ClientToScreen(&centre);
            WindowInput::Click(centre);
            break;
        }
        // A high word of 1 marks the command as an accelerator's, where a menu choice has 0. For
        // ID_TEST_LOAD, 49409 or 0xC101, the parameter is 0x1C101.
        case Source::Accelerator:
            ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 1), 0);
            break;
        }
        session.DispatchPending();
    }
    bool ButtonEnabled(UINT id) const {
        // The toolbar flag says enabled and the menu flag says grayed, so this test and the one
        // below are opposite ways round.
        return (bar->GetButtonState(bar->CommandToIndex(id)) & TBSTATE_ENABLED) != 0;
    }
    bool BarItemEnabled(UINT id) const {
        return (frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }

    TestSession session;
    CGenericFrame* frame = new CGenericFrame;
    SharingCommandMenu* instrument = new SharingCommandMenu("&Instrument", "FrameworkTestMenu");
    SharingCommandMenu* tools = new SharingCommandMenu("&Tools", "FrameworkTestToolsMenu");
    CExtendedToolBar* bar = nullptr;
};

TEST_F(SharedCommandsTest, AMenuBarChoiceReachesTheMenuWhosePopupHoldsItButtonsAndAcceleratorsTheFirstMenu) {
    ASSERT_NE(bar, nullptr);
    // Load is the telling case: from the bar it goes to tools although instrument comes first and
    // handles it too, while its button and accelerator go to instrument.
    const struct {
        const char* what;
        Source source;
        UINT id;
        SharingCommandMenu* reached;
    } cases[] = {
        {"load from the Tools popup", Source::MenuBar, ID_TEST_LOAD, tools},
        {"flow from the Instrument popup", Source::MenuBar, ID_TEST_FLOW, instrument},
        {"the load button", Source::ToolBar, ID_TEST_LOAD, instrument},
        {"the flow button", Source::ToolBar, ID_TEST_FLOW, instrument},
        {"the load accelerator", Source::Accelerator, ID_TEST_LOAD, instrument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The menus live through the whole loop, so both records are emptied before each case.
        // Checking both afterwards also catches a command carried out by the two menus.
        instrument->carriedOut.clear();
        tools->carriedOut.clear();
        Give(c.source, c.id);
        EXPECT_THAT(c.reached->carriedOut, ::testing::ElementsAre(c.id));
        EXPECT_THAT((c.reached == tools ? instrument : tools)->carriedOut, ::testing::IsEmpty());
    }
}

// The item's state on the bar and whether its choice is carried out follow the rule of the menu
// it is chosen from; the button follows the first menu's rule, as its command does.
TEST_F(SharedCommandsTest, AnItemShowsAndObeysTheRuleOfTheMenuWhosePopupHoldsIt) {
    ASSERT_NE(bar, nullptr);
    for (const bool toolsEnable : {true, false}) {
        SCOPED_TRACE(toolsEnable ? "the tools menu enables load" : "the tools menu disables load");
        tools->carriedOut.clear();
        tools->loadEnabled = toolsEnable;
        // The two rules are set against each other, so whichever state the item or the button
        // shows tells whose rule was asked.
        instrument->loadEnabled = !toolsEnable;
        frame->UpdateCommandUI();
        EXPECT_EQ(BarItemEnabled(ID_TEST_LOAD), toolsEnable);
        EXPECT_EQ(ButtonEnabled(ID_TEST_LOAD), !toolsEnable);
        EXPECT_EQ(MenuInput::ChooseMenuItem(frame->GetSafeHwnd(), ID_TEST_LOAD), toolsEnable);
        // Sent with the item disabled all the same, a choice of it is not carried out.
        ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, ID_TEST_LOAD, 0);
        session.DispatchPending();
        // Two when enabled: one from ChooseMenuItem and one from the message sent directly. When
        // disabled, neither is carried out.
        EXPECT_EQ(tools->carriedOut.size(), toolsEnable ? 2u : 0u);
        // This record is not cleared between rounds, so it covers both. In the second round
        // instrument's own rule enables load, and still the choice refused by tools does not fall
        // through to it.
        EXPECT_THAT(instrument->carriedOut, ::testing::IsEmpty());
    }
}

// Stands outside the fixtures because it needs a frame without command menus or views. With no
// active view there is no document to reach, so the switch reports false and the document is null.
TEST(CGenericFrameAlone, SwitchViewWithoutAnyViewChangesNothing) {
    TestSession session;
    auto* frame = new CGenericFrame;
    frame->Create(nullptr, "Empty");
    EXPECT_FALSE(frame->SwitchView(0, 0, 0));
    EXPECT_EQ(frame->GetActiveGenericDoc(), nullptr);
    frame->DestroyWindow();
}

} // namespace
