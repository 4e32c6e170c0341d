// A method file's fields named and shown as the editor's pages show them.

#include "apps/audit/MethodFieldText.h"

#include "apps/audit/MethodChanges.h"
#include "host/method/CorvanMirelMethod.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// Checks the two lookups that turn a field's JSON path and value into what a person reads: the
// place, made of page, table row and label, and the value as the page shows it. Rows count from 0
// in a path and from 1 in the text, so /gradientTimetable/0/percentB is row 1. A path that matches
// no known field comes back as it is, with its value as JSON. The second test saves a real method
// and requires every field in the file to be known to the lookup.
TEST(MethodFieldText, NamesTheFieldByPageAndLabelAndShowsItsValueAsThePageDoes) {
    const struct {
        const char* path;
        Json value;
        const char* place;
        const char* shown;
    } cases[] = {
        {"/pumpInitialConditions/flow", 0.6, "Initial Conditions, Flow (ul/min)", "0.6"},
        {"/pumpInitialConditions/columnName", "C18", "Initial Conditions, Column Name", "C18"},
        {"/pumpInitialConditions/selectedSolventA", 1, "Initial Conditions, Solvent Select", "A2"},
        {"/pumpInitialConditions/pumpSynchronisation", true, "Initial Conditions, Pump Synchronisation",
         "Yes"},
        {"/pumpInitialConditions/purgeB", 0, "Method Type, Purge/Prime Solvent B", "No"},
        {"/pumpInitialConditions/ventValve", 20, "Initial Events, Vent Valve", "System"},
        {"/pumpInitialConditions/methodType", 3, "Method Type, Method Type", "Wet Prime"},
        {"/pumpInitialConditions/chartOutput2", "UV", "Chart Recording, Chart Record 2", "UV"},
        {"/gradientTimetable/0/percentB", 40, "Gradient, row 1, B%", "40"},
        {"/auxiliaryFlowTimetable/2/flow", 1.5, "Auxiliary Pump, row 3, Flow (ul/min)", "1.5"},
        {"/timedEvents/3/action", 20, "Timed Events, row 4, Action", "System"},
        {"/timedEvents/3/action", 99, "Timed Events, row 4, Action", "Unknown (99)"},
        {"/timedEvents/0/event", 7, "Timed Events, row 1, Event", "Vent Valve"},
        {"/timedEvents/0/time", -1.0, "Timed Events, row 1, Time (mins)", "Init"},
        {"/timedEvents/0/time", 2.5, "Timed Events, row 1, Time (mins)", "2.5"},
        {"/mixMethod/mixCycles", 3, "Mix Method, Mix Cycles", "3"},
        {"/version", 1, "Method File, Version", "1"},
        {"/samplerInitialConditions/injectionType", 2, "AutoSampler, Injection Type", "Partial Loop"},
        {"/samplerInitialConditions/drawSpeed", 7, "AutoSampler, Draw Speed", "7"},
        {"/samplerInitialConditions/vialReference", "C3", "Inject, Vial Reference", "C3"},
        // What the editor shows nowhere keeps its path and its JSON.
        {"/pump/flow", 0.5, "/pump/flow", "0.5"},
        {"/timedEvents/x/action", 20, "/timedEvents/x/action", "20"},
        {"/pumpInitialConditions/flow/0", 1, "/pumpInitialConditions/flow/0", "1"},
        {"", "text", "/", "\"text\""},
        {"/timedEvents/0/action/0/0", 20, "/timedEvents/0/action/0/0", "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MethodFieldText::Place(c.path), c.place);
        EXPECT_EQ(MethodFieldText::Value(c.path, c.value), c.shown);
    }
    // A change has no old value when the field was added and no new one when it was removed, so a
    // missing value needs a text too.
    EXPECT_EQ(MethodFieldText::Value("/timedEvents/0/action", std::nullopt), "(none)");
    // A hostile trail's path of half a million names is answered at once.
    std::string deep;
    // Builds a path of a million characters. No page knows it, so the whole path must come back
    // unchanged.
    for (int i = 0; i < 500000; ++i)
        deep += "/0";
    EXPECT_EQ(MethodFieldText::Place(deep), deep);
}

TEST(MethodFieldText, EveryFieldOfASavedMethodIsOneThePagesShow) {
    CorvanMirelMethod method;
    // An empty table writes no rows, and its row fields would then go unchecked. One entry in each
    // of the three tables puts them into the file.
    method.pumpGradient->AddEntry(GradTimeTableEntry{});
    method.auxPumpGradient->AddEntry(GradTimeTableEntry{});
    method.eventTable->AddTableEntry(CCorvanMirelExternalEvent(1.0f, EventVentValve, ActionVentToVent, 0.0f));
    TemporaryFolder folder;
    const std::string path = folder.File("all.corvanmirel");
    ASSERT_TRUE(method.SaveMethodToDiskFile(path.c_str()));
    std::ifstream in(path);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> unnamed;
    // With nothing before it, the comparison reports each field of the file as added, which makes
    // it a list of all the paths to look up.
    for (const FieldChange& field : MethodChanges::Between(nullptr, text))
        if (!MethodFieldText::Find(field.path))
            unnamed.push_back(field.path);
    // Comparing with an empty list rather than a count makes a failure print the paths that have
    // no label.
    EXPECT_EQ(unnamed, std::vector<std::string>{});
}

} // namespace
