#include "platform/testing/TestSession.h"
#include "platform/window/AtomTable.h"
#include "platform/window/WindowApi.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string NameOf(ATOM atom) {
    // Room for the longest name, 255 characters, and its terminator. The zero fill makes the
    // result an empty string when nothing is written.
    char buffer[300] = {};
    GlobalGetAtomName(atom, buffer, sizeof buffer);
    return buffer;
}

TEST(Atoms, NamesUpTo255CharactersAreAccepted) {
    TestSession session;
    const std::string longest(255, 'p');
    const ATOM atom = GlobalAddAtom(longest.c_str());
    EXPECT_GE(atom, 0xC000);
    EXPECT_EQ(NameOf(atom), longest);
    EXPECT_EQ(GlobalAddAtom(std::string(256, 'p').c_str()), 0);
    EXPECT_EQ(GlobalAddAtom(""), 0);
    EXPECT_EQ(GlobalAddAtom(nullptr), 0);
}

TEST(Atoms, AreCountedAndMatchWithoutRegardToCase) {
    TestSession session;
    const ATOM first = GlobalAddAtom("Method.Path");
    EXPECT_EQ(GlobalAddAtom("METHOD.PATH"), first);
    // Zero means success here, not that the atom is gone: the count falls from 2 to 1.
    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(GlobalFindAtom("method.path"), first) << "added twice, deleted once: still there";
    EXPECT_EQ(NameOf(first), "Method.Path");
    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(GlobalFindAtom("Method.Path"), 0);
    EXPECT_EQ(GlobalDeleteAtom(first), first) << "an unknown atom is answered with itself";
    EXPECT_EQ(GlobalGetAtomName(first, nullptr, 0), 0u);
}

TEST(Atoms, SmallNumbersAreIntegerAtoms) {
    TestSession session;
    EXPECT_EQ(GlobalAddAtom("#42"), 42);
    EXPECT_EQ(NameOf(42), "#42");
    EXPECT_EQ(GlobalDeleteAtom(42), 0);
    EXPECT_GE(GlobalAddAtom("#0"), 0xC000) << "#0 is an ordinary name";
}

TEST(Atoms, EachTestSessionStartsWithNone) {
    ATOM atom = 0;
    {
        TestSession session;
        atom = GlobalAddAtom("left behind");
    }
    TestSession fresh;
    EXPECT_EQ(GlobalFindAtom("left behind"), 0);
    EXPECT_EQ(GlobalGetAtomName(atom, nullptr, 0), 0u);
}

TEST(Atoms, TablesOverOneFileShareAtomsAndTheirCounts) {
    TemporaryFolder folder;
    AtomTable one(folder.File("atoms"));
    AtomTable other(folder.File("atoms"));
    const ATOM atom = one.Add("C:/methods/a.met");
    ASSERT_GE(atom, 0xC000);
    std::string name;
    ASSERT_TRUE(other.GetName(atom, name));
    EXPECT_EQ(name, "C:/methods/a.met");
    // The same name in another case, so this takes a second reference to the atom instead of
    // making a new one.
    EXPECT_EQ(other.Add("c:/METHODS/a.met"), atom);
    EXPECT_EQ(one.Delete(atom), 0);
    EXPECT_EQ(other.Find("C:/methods/a.met"), atom) << "the other table's reference holds it";
    EXPECT_EQ(other.Delete(atom), 0);
    EXPECT_EQ(one.Find("C:/methods/a.met"), 0);
    EXPECT_EQ(one.Count(), 0u);
}

TEST(Atoms, DamagedLinesOfTheFileAreFreeSlotsAndTheRestKeepTheirNumbers) {
    TemporaryFolder folder;
    const std::string path = folder.File("atoms");
    // A line's position gives its atom: the first line is 0xC000 and the fifth is 0xC000 + 4 =
    // 0xC004. The temporary stream closes at the end of this statement, before the table reads the
    // path. The last line lacks its newline and is not taken as an atom.
    std::ofstream(path) << "1 first\n"
                        << "x broken\n"
                        << "0 never counted\n"
                        << "99999999999 too many\n"
                        << "2 fifth\n"
                        << "3 " << std::string(300, 'n') << "\n"
                        << "1 cut short";
    AtomTable table(path);
    EXPECT_EQ(table.Find("first"), 0xC000);
    EXPECT_EQ(table.Find("fifth"), 0xC004);
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Find("broken"), 0);
    EXPECT_EQ(table.Find("cut short"), 0);
    EXPECT_EQ(table.Add("new"), 0xC001) << "the first free slot";
    EXPECT_EQ(table.Find("fifth"), 0xC004);
}

} // namespace
