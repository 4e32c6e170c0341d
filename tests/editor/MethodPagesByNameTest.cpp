// The method pages that the host makes by their class names: each is made on its own template, with
// its tab caption.

#include "editor/CChartPage.h"
#include "editor/CInitialEventsPage.h"
#include "editor/CMethodTypePage.h"
#include "editor/CMirelMixMethodPage.h"
#include "editor/CMirelSamplerInitialConsPage.h"
#include "editor/CPumpInitialConsPage.h"
#include "platform/testing/TestSession.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Checks that each listed page class can be found and created from its name alone, as the host
// does it, and that the new object carries the right template, tab caption and resize setting.
// Each case supplies a class name and the values expected of the page made from it.
struct ByNameCase {
    const char* className;
    const char* templateName;
    const char* caption;
    int resizeToTab;
};

class MethodPagesByNameTest : public ::testing::TestWithParam<ByNameCase> {
protected:
    // A fresh session surrounds each case, and the page made in the test body is destroyed before
    // it.
    TestSession session;
};

TEST_P(MethodPagesByNameTest, IsMadeByItsClassNameOnItsTemplate) {
    const ByNameCase& row = GetParam();
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(row.className);
    ASSERT_NE(runtimeClass, nullptr);
    // Compares the direct base, so a class put in between would fail here even though the downcast
    // below would still succeed.
    EXPECT_EQ(runtimeClass->m_pBaseClass, RuntimeClassOf<CGenericPropertyPage>());
    EXPECT_EQ(runtimeClass->m_wSchema, 0xFFFFu);

    // The pointer owns the new object; page below only borrows it.
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(row.className));
    auto* page = DynamicDowncast<CGenericPropertyPage>(made.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTemplateName(), row.templateName);
    EXPECT_EQ(page->GetTabCaption(), row.caption);
    EXPECT_EQ(page->m_bResizeToTab, row.resizeToTab);
}

// The class names double as test names, so each may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Pages, MethodPagesByNameTest,
    ::testing::Values(ByNameCase{"CPumpInitialConsPage", CPumpInitialConsPage::ternaryTemplate,
                                 "Initial Conditions", 0},
                      ByNameCase{"CInitialEventsPage", CInitialEventsPage::templateName, "Initial Events", 0},
                      ByNameCase{"CMethodTypePage", CMethodTypePage::templateName, "Method Type", 1},
                      ByNameCase{"CChartPage", CChartPage::templateName, "Chart Recording", 1},
                      ByNameCase{"CMirelSamplerInitialConsPage", CMirelSamplerInitialConsPage::templateName,
                                 "AutoSampler", 0},
                      ByNameCase{"CMirelMixMethodPage", CMirelMixMethodPage::templateName, "Mix Method", 0}),
    [](const ::testing::TestParamInfo<ByNameCase>& info) { return std::string(info.param.className); });

} // namespace
