/*
 * Checks how a message finds its handler through chained message tables. Each probe class has a
 * table that points to its base's, and the search runs from the object's own class towards CWnd
 * until an entry matches. Handlers write to the calls list that the object inherits from
 * CBaseProbe, so the tests see both the answer and which handler gave it. Besides plain messages
 * the tests cover registered numbers, commands, ranges, notifications and typed entries, and
 * repeat lookups to show that remembered answers stay right.
 */
#include "platform/testing/TestSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The table entry refers to this variable and not to its value, since the table is built once and
// the number may be set afterwards. The tests that set it put it back to 0, because it is shared
// by the whole program.
UINT registeredLater = 0;
constexpr UINT WM_PROBE = WM_USER + 1;
constexpr UINT WM_BASE_ONLY = WM_USER + 2;
constexpr UINT IDC_FIRST = 100;
constexpr UINT IDC_LAST = 104;
// Serves both as a WM_COMMAND notification code and as a WM_NOTIFY code.
constexpr UINT CODE_CHANGED = 7;
constexpr UINT IDC_BASE_COMMAND = 300;

// Three classes deep: each table chains to its base's.
class CBaseProbe : public CWnd {
public:
    // The static table is made on the first call, and making it calls the base's function first,
    // so a base table exists before a derived one points to it.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {
                                            OnMessage(WM_PROBE, &CBaseProbe::OnProbe),
                                            OnMessage(WM_BASE_ONLY, &CBaseProbe::OnBaseOnly),
                                            OnCommand(IDC_BASE_COMMAND, &CBaseProbe::OnBaseCommand),
                                        }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnProbe(WPARAM, LPARAM) {
        calls.push_back("base probe");
        return 1;
    }
    void OnBaseCommand() { calls.push_back("base command"); }
    // Returns the sum so that a test can see both parameters arrive: 3 and 4 give 7.
    LRESULT OnBaseOnly(WPARAM wParam, LPARAM lParam) {
        calls.push_back("base only");
        return static_cast<LRESULT>(wParam) + lParam;
    }

    std::vector<std::string> calls;
};

// Has its own entry for WM_PROBE, which comes before the base's, and none for WM_BASE_ONLY, which
// therefore falls through to the base table.
class CMiddleProbe : public CBaseProbe {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CBaseProbe::GetThisMessageMap(),
                                        {
                                            OnMessage(WM_PROBE, &CMiddleProbe::OnProbe),
                                            OnRegistered(registeredLater, &CMiddleProbe::OnRegisteredMessage),
                                        }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnProbe(WPARAM, LPARAM) {
        calls.push_back("middle probe");
        return 2;
    }
    LRESULT OnRegisteredMessage(WPARAM, LPARAM lParam) {
        calls.push_back("registered");
        return lParam;
    }
};

// Its command entries overlap: IDC_FIRST is in the range and also has a control entry. The
// notification code separates them, 0 for the range and CODE_CHANGED for the control.
class CTopProbe : public CMiddleProbe {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CMiddleProbe::GetThisMessageMap(),
                                        {
                                            OnCommand(IDOK, &CTopProbe::OnOk),
                                            OnCommandRange(IDC_FIRST, IDC_LAST, &CTopProbe::OnRange),
                                            OnControl(CODE_CHANGED, IDC_FIRST, &CTopProbe::OnFirstChanged),
                                            OnNotify(CODE_CHANGED, IDC_LAST, &CTopProbe::OnLastNotified),
                                            On<WM_LBUTTONDOWN>(&CTopProbe::OnLButtonDown),
                                            On<WM_COPYDATA>(&CTopProbe::OnCopyData),
                                        }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    void OnOk() { calls.push_back("ok"); }
    void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
    void OnFirstChanged() { calls.push_back("first changed"); }
    // The answer to WM_NOTIFY goes out through the result pointer, as the handler itself returns
    // nothing.
    void OnLastNotified(NMHDR* header, LRESULT* result) {
        calls.push_back("notified " + std::to_string(header->idFrom));
        *result = 55;
    }
    void OnLButtonDown(UINT flags, CPoint point) {
        calls.push_back("down " + std::to_string(flags) + " " + std::to_string(point.x) + "," +
                        std::to_string(point.y));
    }
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data) {
        calls.push_back("copy " + std::to_string(data->dwData) +
                        (sender == nullptr ? " anonymous" : " from a window"));
        return TRUE;
    }
};

// Makes its window and is sent a message while it is built, when it still answers as a CBaseProbe.
class CEarlyProbe : public CBaseProbe {
public:
    // During this constructor the object's virtual calls stop at CEarlyProbe, which inherits its
    // GetMessageMap from CBaseProbe. A message sent now gets the base answer even if the object
    // will become a CLateProbe.
    CEarlyProbe() {
        CreateEx(0, nullptr, "early", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0);
        answerWhileBuilt = SendMessage(WM_PROBE);
    }
    LRESULT answerWhileBuilt = 0;
};

class CLateProbe : public CEarlyProbe {
public:
    static const MessageTable& GetThisMessageMap() {
        // CEarlyProbe has no table of its own, so this name resolves to CBaseProbe's and the chain
        // goes straight there.
        static const MessageTable table{&CEarlyProbe::GetThisMessageMap(),
                                        {OnMessage(WM_PROBE, &CLateProbe::OnProbe)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnProbe(WPARAM, LPARAM) {
        calls.push_back("late probe");
        return 3;
    }
};

class MessageTables : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe.CreateEx(0, nullptr, "probe", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    }

    TestSession session;
    CTopProbe probe;
};

TEST_F(MessageTables, TheMostDerivedEntryWinsAndBaseEntriesStillServe) {
    EXPECT_EQ(probe.SendMessage(WM_PROBE), 2);
    EXPECT_EQ(probe.SendMessage(WM_BASE_ONLY, 3, 4), 7);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"middle probe", "base only"}));
}

TEST_F(MessageTables, ARegisteredEntryReadsItsNumberAtDispatch) {
    // The probe's window was made in SetUp, while the variable was still 0, and its entry must
    // work with the new number all the same.
    registeredLater = RegisterWindowMessage("MessageTables.Later");
    ASSERT_GE(registeredLater, MIN_REGISTERED_MESSAGE);
    EXPECT_EQ(probe.SendMessage(registeredLater, 0, 99), 99);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"registered"}));
    registeredLater = 0;
    EXPECT_EQ(probe.SendMessage(0, 0, 99), 0) << "an unset number matches nothing";
}

// Each class answers from its own chain, however often and in whatever order the classes are asked.
TEST_F(MessageTables, EachClassKeepsItsOwnAnswerForAMessage) {
    CBaseProbe base;
    CMiddleProbe middle;
    ASSERT_TRUE(base.CreateEx(0, nullptr, "base", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
    ASSERT_TRUE(middle.CreateEx(0, nullptr, "middle", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
    struct Case {
        CWnd* window;
        UINT message;
        LRESULT expected; // WM_BASE_ONLY answers its wParam, 5; nobody takes WM_USER + 9
    };
    // The same message goes to different classes in turn, so an answer remembered for one class
    // and wrongly used for another would show. The rounds repeat this once the answers have been
    // looked up.
    const Case cases[] = {
        {&base, WM_PROBE, 1},    {&middle, WM_PROBE, 2},    {&probe, WM_PROBE, 2},
        {&base, WM_PROBE, 1},    {&probe, WM_BASE_ONLY, 5}, {&middle, WM_BASE_ONLY, 5},
        {&base, WM_USER + 9, 0}, {&probe, WM_USER + 9, 0},  {&middle, WM_PROBE, 2},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(c.window->SendMessage(c.message, 5), c.expected)
                << "message " << c.message << " in round " << round;
    }
    // Two WM_PROBE cases per round over three rounds make 6; the WM_USER + 9 case calls no
    // handler.
    EXPECT_EQ(base.calls, std::vector<std::string>(6, "base probe"));
    const std::vector<std::string> middleRound{"middle probe", "base only", "middle probe"};
    std::vector<std::string> middleCalls;
    for (int round = 0; round < 3; ++round)
        middleCalls.insert(middleCalls.end(), middleRound.begin(), middleRound.end());
    EXPECT_EQ(middle.calls, middleCalls);
}

// What the object answered as while it was built does not stay with it.
TEST_F(MessageTables, AnObjectBuiltThroughItsBaseAnswersFromItsOwnTableOnceBuilt) {
    CLateProbe late;
    // 1 is CBaseProbe's answer from inside the constructor; the finished object gives 3 for the
    // same message.
    EXPECT_EQ(late.answerWhileBuilt, 1);
    EXPECT_EQ(late.SendMessage(WM_PROBE), 3);
    EXPECT_EQ(late.SendMessage(WM_BASE_ONLY, 2, 2), 4);
    EXPECT_EQ(late.calls, (std::vector<std::string>{"base probe", "late probe", "base only"}));
}

// A number variable that holds an ordinary message number was never registered: the ordinary
// entry of that number answers.
TEST_F(MessageTables, ARegisteredEntryNeverTakesAnOrdinaryMessage) {
    // The registered entry sits in CMiddleProbe's table, ahead of the base entry for the same
    // number. If it matched, the answer would be its lParam, 4, and not 3 + 4 = 7.
    registeredLater = WM_BASE_ONLY;
    EXPECT_EQ(probe.SendMessage(WM_BASE_ONLY, 3, 4), 7);
    registeredLater = 0;
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"base only"}));
}

TEST_F(MessageTables, CommandsControlNotificationsAndRangesFindTheirHandlers) {
    // The id is in the low word and the notification code in the high word. Of these four commands
    // the last has no handler: IDC_LAST with CODE_CHANGED matches neither the range, which takes
    // code 0, nor the control entry, which is for IDC_FIRST.
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0));
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST, 0));
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FIRST, CODE_CHANGED));
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAST, CODE_CHANGED));
    NMHDR header{nullptr, IDC_LAST, CODE_CHANGED};
    EXPECT_EQ(probe.SendMessage(WM_NOTIFY, IDC_LAST, reinterpret_cast<LPARAM>(&header)), 55);
    header.idFrom = IDC_FIRST;
    // The same code from another control finds no entry, so the answer is 0 and nothing is logged.
    EXPECT_EQ(probe.SendMessage(WM_NOTIFY, IDC_FIRST, reinterpret_cast<LPARAM>(&header)), 0);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"ok", "range 104", "first changed", "notified 104"}));
}

// Commands are remembered per table by id and code; many of them share a slot, and the answer
// (an entry two tables down, a range, a notification code, nothing) must stay the one a search gives.
TEST_F(MessageTables, RepeatedCommandsKeepTheirAnswers) {
    std::vector<WPARAM> commands;
    // Ids 1 to 399 with two codes make 798 commands, which include IDOK, the range and the base
    // command. Most find no handler, and that outcome has to be repeatable too.
    for (UINT id = 1; id < 400; ++id) {
        commands.push_back(MAKEWPARAM(id, 0));
        commands.push_back(MAKEWPARAM(id, CODE_CHANGED));
    }
    for (const WPARAM command : commands)
        probe.SendMessage(WM_COMMAND, command);
    // The first round looks the commands up afresh and becomes the yardstick for the later ones.
    const std::vector<std::string> firstRound = probe.calls;
    probe.calls.clear();
    for (int round = 0; round < 2; ++round) {
        for (const WPARAM command : commands)
            probe.SendMessage(WM_COMMAND, command);
        EXPECT_EQ(probe.calls, firstRound);
        probe.calls.clear();
    }
    // Checks the yardstick itself, or a wrong answer repeated faithfully would pass. "first
    // changed" follows "range 100" because each id is sent with code 0 and then with CODE_CHANGED.
    EXPECT_EQ(firstRound, (std::vector<std::string>{"ok", "range 100", "first changed", "range 101",
                                                    "range 102", "range 103", "range 104", "base command"}));
}

TEST_F(MessageTables, TypedEntriesUnpackTheirParameters) {
    // The negative x shows that the packed 16-bit halves are read back as signed; read as
    // unsigned, -3 would come out as 65533.
    probe.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(-3, 12).ToLParam());
    COPYDATASTRUCT data{42, 0, nullptr};
    // A wParam of 0 names no sending window, so the handler gets a null sender and logs
    // "anonymous".
    EXPECT_EQ(probe.SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down 1 -3,12", "copy 42 anonymous"}));
}

TEST_F(MessageTables, CommandQueriesFindAHandlerWithoutCallingIt) {
    CommandHandlerQuery query;
    // Passing a query makes OnCmdMsg report the handler's object in target and leave the handler
    // uncalled, which the empty calls list confirms. IDCANCEL has no entry in the chain, so its
    // query fails.
    EXPECT_TRUE(probe.OnCmdMsg(IDOK, CN_COMMAND, nullptr, &query));
    EXPECT_EQ(query.target, &probe);
    EXPECT_FALSE(probe.OnCmdMsg(IDCANCEL, CN_COMMAND, nullptr, &query));
    EXPECT_TRUE(probe.calls.empty());
}

} // namespace
