/*
 * Checks the inlet status writer from the reading side: a plain CShareMem that declares the same
 * layout looks at what GlobalStatusInletWriter puts into shared memory. The fixture makes its
 * reader before a test makes a writer, so a successful read also shows that the reader finds a
 * block published later. The tests cover the zeroed start, the declaration order, the refusal of
 * mismatched kinds and the removal of the block with its writer.
 */
#include "host/sharedstatus/GlobalStatusInletWriter.h"

#include "tests/host/sharedstatus/SharedStatusSession.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Layout = GlobalStatusInletLayout;

class GlobalStatusInletWriterTest : public SharedStatusSession {
protected:
    void SetUp() override {
        SharedStatusSession::SetUp();
        // Block only records the name, so that TearDown unlinks the block even when a test stops
        // early.
        Block(Layout::BlockName);
        m_reader = std::make_unique<CShareMem>(Layout::BlockName, Layout::DataSize, Layout::MaxItems);
        ASSERT_TRUE(Layout::Declare(*m_reader));
    }

    std::unique_ptr<CShareMem> m_reader;
};

TEST_F(GlobalStatusInletWriterTest, PublishesEveryItemAsZero) {
    GlobalStatusInletWriter writer;
    ASSERT_TRUE(writer.IsPublished()) << writer.LastError();
    EXPECT_TRUE(m_reader->CheckLayout()) << m_reader->LastError();
    // The variables start with other values, so a read that left its output alone could not pass.
    int state = 9;
    float pressure = 9.0f;
    char text[Layout::TextSize] = "x";
    EXPECT_TRUE(m_reader->GetValue(Layout::ErrorState, state));
    EXPECT_TRUE(m_reader->GetValue(Layout::PumpPressure, pressure));
    EXPECT_TRUE(m_reader->GetValue(Layout::GeneralStatusText, text, sizeof text));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(pressure, 0.0f);
    EXPECT_STREQ(text, "");
}

TEST_F(GlobalStatusInletWriterTest, ReadersMustDeclareItem11BeforeItem10) {
    GlobalStatusInletWriter writer;
    ASSERT_TRUE(writer.SetFloat(10, 10.0f));
    ASSERT_TRUE(writer.SetFloat(11, 11.0f));
    float value = 0.0f;
    EXPECT_TRUE(m_reader->GetValue(11, value));
    EXPECT_EQ(value, 11.0f);

    CShareMem numericalOrder(Layout::BlockName, Layout::DataSize, Layout::MaxItems);
    for (int item = 1; item <= 25; ++item) {
        const auto declaration = std::find_if(Layout::Declarations.begin(), Layout::Declarations.end(),
                                              [&](const auto& d) { return d.item == item; });
        ASSERT_NE(declaration, Layout::Declarations.end());
        if (declaration->kind == CShareMem::ItemKind::Integer)
            numericalOrder.CreateInteger(item);
        else if (declaration->kind == CShareMem::ItemKind::Float)
            numericalOrder.CreateFloat(item);
        else
            numericalOrder.CreateString(item, Layout::TextSize);
    }
    // Items 10 and 11 are both floats, so the two layouts differ in order alone; the read must
    // fail rather than hand back the other item's value.
    EXPECT_FALSE(numericalOrder.GetValue(11, value));
    EXPECT_FALSE(numericalOrder.CheckLayout());
}

TEST_F(GlobalStatusInletWriterTest, ValuesOfTheWrongKindAreRefused) {
    GlobalStatusInletWriter writer;
    EXPECT_FALSE(writer.SetInteger(Layout::PumpFlow, 1));
    EXPECT_FALSE(writer.SetFloat(Layout::ErrorState, 1.0f));
    EXPECT_FALSE(writer.SetText(Layout::RunTime, "1"));
    EXPECT_FALSE(writer.SetInteger(26, 1));
}

TEST_F(GlobalStatusInletWriterTest, TheBlockGoesWithItsWriter) {
    auto writer = std::make_unique<GlobalStatusInletWriter>();
    ASSERT_TRUE(writer->SetInteger(Layout::NotReadyState, 2));
    int state = 0;
    EXPECT_TRUE(m_reader->GetValue(Layout::NotReadyState, state));
    EXPECT_EQ(state, 2);
    // Destroying the writer takes the block away, and the failed read resets state from 2 to 0.
    writer.reset();
    EXPECT_FALSE(m_reader->GetValue(Layout::NotReadyState, state));
    EXPECT_EQ(state, 0);
}

} // namespace
