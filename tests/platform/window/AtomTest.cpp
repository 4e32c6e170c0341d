#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string NameOf(ATOM atom) {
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

} // namespace
