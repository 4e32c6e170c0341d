/*
 * Gives the tests a small document data class whose three numbers travel through an archive as
 * text. Validation counts its calls and answers from a flag that the test sets.
 */
#include "TestData.h"

#include <sstream>

const CRuntimeClass TestData::runtimeClass = RuntimeClassFor<TestData, CGenericData>("FrameworkTestData");
const CRuntimeClass OtherTestData::runtimeClass =
    RuntimeClassFor<OtherTestData, TestData>("FrameworkOtherTestData");

TestData::TestData()
    : CGenericData(kTypeName) {
    SetFileExtension(".tst");
}

BOOL TestData::OnValidate() {
    ++validations;
    return valid ? TRUE : FALSE;
}

void TestData::Serialize(CArchiveS& archive) {
    if (archive.IsStoring()) {
        archive.SetText("numbers " + std::to_string(values[0]) + " " + std::to_string(values[1]) + " " +
                        std::to_string(values[2]));
        return;
    }
    std::istringstream in(archive.GetText());
    std::string word;
    std::array<int, 3> read{};
    // Parsing goes into a local array, so a short text or a wrong first word sets the archive's
    // error and leaves the current values untouched.
    if (!(in >> word >> read[0] >> read[1] >> read[2]) || word != "numbers") {
        archive.SetLastError("it holds no numbers");
        return;
    }
    values = read;
}
