// Start-up and shutdown of the module: registered messages, the status block reader, the module-wide
// status record and counter, and the module's resources in the chain.

#include "module/CorvanMirelModule.h"

#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "module/ModuleMessages.h"
#include "platform/resources/ResourceChain.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "resources/CorvanMirelIds.h"
#include "status/CGlobalInletStatus.h"
#include "tests/module/StartedModule.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using Kind = CShareMem::ItemKind;

// One item of a hand-written block layout. The place in the list decides the order of declaration,
// not the item number.
struct Declaration {
    int item;
    Kind kind;
};

// The block's items as the inlet kernel lays them out: 11 comes before 10.
const std::vector<Declaration> InletKernelOrder = {
    {1, Kind::Integer}, {2, Kind::String},  {3, Kind::Integer},  {4, Kind::String},   {5, Kind::String},
    {6, Kind::String},  {7, Kind::Integer}, {8, Kind::Float},    {9, Kind::Float},    {11, Kind::Float},
    {10, Kind::Float},  {12, Kind::Float},  {13, Kind::Float},   {14, Kind::Float},   {15, Kind::Float},
    {16, Kind::Float},  {17, Kind::Float},  {18, Kind::Integer}, {19, Kind::Integer}, {20, Kind::Integer},
    {21, Kind::Float},  {22, Kind::Float},  {23, Kind::Float},   {24, Kind::Float},   {25, Kind::Integer},
};

// A writer that declares `order` itself and publishes it.
class HandMadeWriter {
public:
    // The name, the sizes and the order are spelled out instead of being taken from
    // GlobalStatusInletLayout, so a change there makes the module's reader disagree with this
    // writer. The items are created in list order, and all of them before Publish.
    explicit HandMadeWriter(const std::vector<Declaration>& order)
        : m_block("GLOBAL_STATUS_INLET", 4000, 100, CShareMem::Access::Write) {
        for (const Declaration& d : order) {
            if (d.kind == Kind::Integer)
                m_block.CreateInteger(d.item);
            else if (d.kind == Kind::Float)
                m_block.CreateFloat(d.item);
            else
                m_block.CreateString(d.item, 256);
        }
        EXPECT_TRUE(m_block.Publish()) << m_block.LastError();
    }
    // Removes the block explicitly, so it lasts exactly as long as this object.
    ~HandMadeWriter() { m_block.Remove(); }

private:
    CShareMem m_block;
};

TEST(ModuleStartup, RegistersTheSixMessageNames) {
    TestSession session;
    StartedModule module;

    const struct {
        const char* name;
        const UINT& number;
    } expected[] = {
        {"Brenmar_CorvanMirel_ExtraStatus", WM_CORVANMIREL_EXTRASTATUS},
        {"Brenmar_CorvanMirel_ExtraStatus_Direct", WM_CORVANMIREL_EXTRASTATUS_DIRECT},
        {"Brenmar_CorvanMirel_UpdateView", WM_CORVANMIREL_UPDATEVIEW},
        {"LeftBtnOnImagePressed", WM_LEFTBTN_ON_IMAGE_PRESSED},
        {"WM_DO_DRAG_DROP", WM_DO_DRAG_DROP},
        {"WM_DONE_DRAG_DROP", WM_DONE_DRAG_DROP},
    };
    std::set<UINT> distinct;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        // RegisterWindowMessage gives numbers from 0xC000 to 0xFFFF, and the same number for the
        // same name within a session. Registering the name again therefore shows that the variable
        // belongs to that name.
        EXPECT_GE(e.number, 0xC000u);
        EXPECT_LE(e.number, 0xFFFFu);
        EXPECT_EQ(e.number, RegisterWindowMessage(e.name));
        distinct.insert(e.number);
    }
    // Fewer than six would mean that two variables share a number.
    EXPECT_EQ(distinct.size(), 6u);
}

TEST(ModuleStartup, NumbersFollowTheSessionTheModuleIsStartedIn) {
    {
        TestSession first;
        // Taking a number before the module starts can shift the numbers the module gets in this
        // session. If it kept them for the second session, they could then differ from what the
        // names give there.
        RegisterWindowMessage("something registered first");
        StartedModule module;
    }
    TestSession second;
    StartedModule module;
    EXPECT_EQ(WM_CORVANMIREL_EXTRASTATUS, RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus"));
    EXPECT_EQ(WM_DONE_DRAG_DROP, RegisterWindowMessage("WM_DONE_DRAG_DROP"));
}

TEST(ModuleStartup, ASecondStartupIsHarmless) {
    TestSession session;
    StartedModule module;
    // The pointer and the number are noted so that the second Startup can be shown to keep both:
    // code that took the reader earlier can go on using it.
    CShareMem* const reader = CorvanMirelModule::StatusBlock();
    const UINT status = WM_CORVANMIREL_EXTRASTATUS;

    EXPECT_TRUE(CorvanMirelModule::Startup());

    EXPECT_TRUE(CorvanMirelModule::IsStarted());
    EXPECT_EQ(CorvanMirelModule::StatusBlock(), reader);
    EXPECT_EQ(WM_CORVANMIREL_EXTRASTATUS, status);
}

TEST(ModuleStartup, TheReaderReadsWhatTheInletKernelPublishes) {
    TestSession session;
    StartedModule module;
    // The module's reader exists before the block does and has to find it at the first read.
    GlobalStatusInletWriter writer;
    ASSERT_TRUE(writer.IsPublished()) << writer.LastError();
    writer.SetInteger(GlobalStatusInletLayout::ErrorState, 2);
    writer.SetText(GlobalStatusInletLayout::ErrorText, "Pump overpressure");
    writer.SetFloat(GlobalStatusInletLayout::PumpFlow, 0.35f);

    CGlobalInletStatus status;
    EXPECT_EQ(status.GetErrorState(), 2);
    EXPECT_EQ(status.GetErrorText().GetStdString(), "Pump overpressure");
    // 0.35 has no exact float form, but the same rounded float is stored and compared, so equality
    // holds.
    EXPECT_EQ(status.GetPumpFlow(), 0.35f);
}

TEST(ModuleStartup, TheReaderDeclaresTheItemsInTheInletKernelsOrder) {
    TestSession session;
    StartedModule module;
    HandMadeWriter writer(InletKernelOrder);
    // StatusBlock returns null while the module is not started, so this is checked before the
    // pointer is used.
    ASSERT_NE(CorvanMirelModule::StatusBlock(), nullptr);
    EXPECT_TRUE(CorvanMirelModule::StatusBlock()->CheckLayout())
        << CorvanMirelModule::StatusBlock()->LastError();
}

TEST(ModuleStartup, AReaderInAnotherOrderWouldNotMatch) {
    TestSession session;
    StartedModule module;
    std::vector<Declaration> tenBeforeEleven = InletKernelOrder;
    // Positions 9 and 10 hold items 11 and 10, so the swap gives plain numerical order. Both are
    // floats, so the kinds still agree at every position and CheckLayout has to notice the item
    // order itself.
    std::swap(tenBeforeEleven[9], tenBeforeEleven[10]);
    HandMadeWriter writer(tenBeforeEleven);
    EXPECT_FALSE(CorvanMirelModule::StatusBlock()->CheckLayout());
}

TEST(ModuleShutdown, ClosesTheReader) {
    TestSession session;
    // The writer is made before the module and outlives it, so the block still holds 1 and Idle
    // after the shutdown. The zero and the empty text at the end therefore come from the closed
    // reader, not from a missing block.
    GlobalStatusInletWriter writer;
    writer.SetInteger(GlobalStatusInletLayout::NotReadyState, 1);
    writer.SetText(GlobalStatusInletLayout::GeneralStatusText, "Idle");
    {
        // The end of this scope shuts the module down. The read inside it shows that the reader
        // worked until then.
        StartedModule module;
        ASSERT_EQ(CGlobalInletStatus().GetNotReadyState(), 1);
    }
    EXPECT_FALSE(CorvanMirelModule::IsStarted());
    EXPECT_EQ(CorvanMirelModule::StatusBlock(), nullptr);
    CGlobalInletStatus status;
    EXPECT_EQ(status.GetNotReadyState(), 0);
    EXPECT_EQ(status.GetGeneralStatusText().GetStdString(), "");
}

TEST(ModuleResources, TheStringTableIsFoundThroughTheResourceChain) {
    TestSession session;
    StartedModule module;
    // The command strings consist of two parts divided by a line break, and the comparison covers
    // both, so a table that kept only the first part would fail.
    const struct {
        UINT id;
        const char* text;
    } strings[] = {
        {ID_LOAD_ALL_VIEWS, "Load the currently saved method\nLoad method"},
        {ID_PUMP_ON, "Start or Stop the pump pumping\nStart or Stop pumping"},
        {ID_LAMP_ON, "Turn the detector lamp on or off\nTurn lamp on or off"},
        {ID_RUN_METHOD, "Run the currently saved method\nRun method"},
        {ID_RUN_GRADIENT, "Start a gradient run without injecting\nRun gradient"},
        {ID_RESET_INJECTOR, "Reset the autosampler\nReset autosampler"},
        {ID_RESET_COMMS, "Reset communications\nReset communications"},
        {49422, "Retention Time"},
        {49423, "LC Pressure"},
        {49424, "Flow Rate"},
        {49425, "Gradient A"},
        {49426, "Gradient B"},
        {49427, "Gradient C"},
        {49428, "Inlet Editor"},
        {49429, "Tune Page"},
        {49430, "MS Method Editor"},
    };
    for (const auto& s : strings) {
        SCOPED_TRACE(s.id);
        // The placeholder makes a missing string fail as a readable mismatch, without
        // dereferencing an empty optional.
        EXPECT_EQ(ResourceChain::LoadString(s.id).value_or("(none)"), s.text);
    }
    // An id without a string must give no value at all rather than an empty text, so that callers
    // can tell the two apart.
    for (UINT missing : {49410u, 49415u, 49416u, 33086u, 33087u, 33088u})
        EXPECT_FALSE(ResourceChain::LoadString(missing).has_value()) << missing;
}

TEST(ModuleResources, TheModulesOwnResourcesHoldItsBitmaps) {
    TestSession session;
    StartedModule module;
    const auto resources = CorvanMirelModule::Resources();
    ASSERT_NE(resources, nullptr);
    // The chain must return the very same object under this name, which shows that the started
    // module's resources are registered there.
    EXPECT_EQ(ResourceChain::FindModule(resources->Name()), resources);
    // The bitmaps are asked of the module's own resources and not of the chain, so one supplied by
    // another module could not hide a gap here.
    for (UINT id : {127u, 128u, 129u, 130u, 731u, 733u, 734u, 735u, 738u, 739u, 740u, 4047u, 4049u, 4050u})
        EXPECT_NE(resources->LoadBitmap(ResourceId(id)), nullptr) << id;
}

} // namespace
