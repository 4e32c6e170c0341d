#pragma once
// Document data for the tests: three numbers, stored as "numbers a b c", valid unless told otherwise.

#include "host/framework/CGenericData.h"

#include <array>

class TestData : public CGenericData {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* kTypeName = "TestData";

    TestData();

    std::array<int, 3> values{10, 20, 30};
    bool valid = true;
    int validations = 0;

    BOOL OnValidate() override;
    void Serialize(CArchiveS& archive) override;
};

// A second kind, so that documents with two data objects can be made.
class OtherTestData : public TestData {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* kTypeName = "OtherTestData";

    OtherTestData() { m_strDataTypeName = kTypeName; }
};
