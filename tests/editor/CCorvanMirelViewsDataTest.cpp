// The method document's data on its own and inside a host document that saves and opens it.

#include "editor/CCorvanMirelViewsData.h"

#include "host/framework/CArchiveS.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPrint.h"
#include "host/inlet/HostRegistry.h"
#include "platform/testing/TestSession.h"
#include "tests/host/method/ChangedMethod.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Made by its class name, as the host makes it.
std::unique_ptr<CCorvanMirelViewsData> CreatedByName() {
    // The object comes back as a plain CObject pointer that this function has to look after. The
    // cast both checks the class and gives the typed pointer.
    CObject* made = CRuntimeClass::CreateObject("CCorvanMirelViewsData");
    auto* data = DynamicDowncast<CCorvanMirelViewsData>(made);
    // A failed cast leaves an object that no one else would free, so it is deleted here. Deleting
    // null does nothing, so a name that made no object also ends as an empty unique_ptr, which the
    // callers can test.
    if (data == nullptr)
        delete made;
    return std::unique_ptr<CCorvanMirelViewsData>(data);
}

// Compares what the six part pointers point at, not the pointers, and gives each part its own
// expectation, so a failure tells which part differs. Both methods must have all their parts, as
// each pointer is followed without a test. A part added to the method needs its own line here.
void ExpectEqualPartByPart(const CorvanMirelMethod& actual, const CorvanMirelMethod& expected) {
    EXPECT_TRUE(*actual.pumpInitialCons == *expected.pumpInitialCons);
    EXPECT_TRUE(*actual.pumpGradient == *expected.pumpGradient);
    EXPECT_TRUE(*actual.auxPumpGradient == *expected.auxPumpGradient);
    EXPECT_TRUE(*actual.mixMethod == *expected.mixMethod);
    EXPECT_TRUE(*actual.eventTable == *expected.eventTable);
    EXPECT_TRUE(*actual.samplerInitialCons == *expected.samplerInitialCons);
}

// The folder is declared after the session, so it is destroyed first, while the session still
// exists.
class ViewsDataTest : public ::testing::Test {
protected:
    TestSession session;
    TemporaryFolder folder;
};

TEST_F(ViewsDataTest, IsCreatableByNameAsAKindOfGenericData) {
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CCorvanMirelViewsData");
    ASSERT_NE(runtimeClass, nullptr);
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "CCorvanMirelViewsData");
    // 0xFFFF is the schema number MFC gives a class that can be made by name but declares no
    // serial version of its own.
    EXPECT_EQ(runtimeClass->m_wSchema, 0xFFFFu);
    EXPECT_EQ(runtimeClass->m_pBaseClass, RuntimeClassOf<CGenericData>());

    const std::unique_ptr<CCorvanMirelViewsData> data = CreatedByName();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsKindOf(RuntimeClassOf<CGenericData>()));
    EXPECT_EQ(data->GetDataTypeName(), "CorvanMirelViewsData");
    EXPECT_EQ(data->GetFileExtension(), ".corvanmirel");
    EXPECT_TRUE(*data->GetMethod() == CorvanMirelMethod()) << "a new object holds a new method";
}

TEST_F(ViewsDataTest, TheFileExtensionIsTheOneConfiguredForTheInstrument) {
    // The entry is written before the data object is made, so the test holds whether the extension
    // is read in the constructor or at the call. With nothing written, the extension is the
    // ".corvanmirel" the test above expects.
    ASSERT_TRUE(
        WriteRegistryPath("Inlets\\Configuration\\Instruments\\CorvanMirel\\Method Extension", ".cmm"));
    EXPECT_EQ(CCorvanMirelViewsData().GetFileExtension(), ".cmm");
}

TEST_F(ViewsDataTest, SetMethodHoldsACopyThatLaterChangesDoNotReach) {
    CCorvanMirelViewsData data;
    // Taken before SetMethod, so that the comparison further down can tell copying into the held
    // method from replacing it by another object.
    CorvanMirelMethod* const held = data.GetMethod();
    CorvanMirelMethod method = ChangedMethod();
    data.SetMethod(method);

    // The edits reach into three parts: a plain value, one row of a table and a whole table. If
    // the data had copied the part pointers and not the parts, each edit would show up in the held
    // method as well.
    method.samplerInitialCons->vialReference = "H9";
    // The next line follows this pointer, so an empty gradient table has to end the test here.
    ASSERT_NE(method.pumpGradient->TableEntry(0), nullptr);
    method.pumpGradient->DeleteEntry(method.pumpGradient->TableEntry(0)->time);
    method.eventTable->DeleteAll();

    EXPECT_EQ(data.GetMethod(), held) << "callers keep pointing at the same method";
    EXPECT_TRUE(*data.GetMethod() == ChangedMethod());
}

TEST_F(ViewsDataTest, PrintingWithoutAPrinterChangesNothing) {
    CCorvanMirelViewsData data;
    data.SetMethod(ChangedMethod());
    data.Print(nullptr);
    EXPECT_TRUE(*data.GetMethod() == ChangedMethod());

    CGenericPrint printer;
    data.Print(&printer);
    CGenericPrint methodsOwn;
    ChangedMethod().Print(&methodsOwn);
    // Without this, two empty outputs would compare as equal and the next expectation would prove
    // nothing.
    EXPECT_GT(printer.GetLineCount(), 0);
    EXPECT_EQ(printer.GetText(), methodsOwn.GetText()) << "the data prints exactly its method";
}

TEST_F(ViewsDataTest, TheStoredFormIsExactlyTheMethods) {
    CCorvanMirelViewsData data;
    data.SetMethod(ChangedMethod());
    // Each archive gets a file of its own, and the comparison is made on the text the archives
    // hold. Anything the data wrote before or after its method would make the two texts differ.
    CArchiveS stored(CArchiveS::store, folder.File("a.corvanmirel").c_str());
    data.Serialize(stored);
    CArchiveS methodsOwn(CArchiveS::store, folder.File("b.corvanmirel").c_str());
    ChangedMethod().Serialize(methodsOwn);
    EXPECT_TRUE(stored.LastError().IsEmpty());
    EXPECT_EQ(stored.GetText(), methodsOwn.GetText());
}

TEST_F(ViewsDataTest, ADocumentSavesItAndOpensItAgainEqualPartByPart) {
    const std::string path = folder.File("gradient.corvanmirel");
    {
        CGenericDoc document;
        // release() gives up the test's own hold on the object, so from here on it is reached
        // through the document, by its data type name.
        ASSERT_TRUE(document.AddData(CreatedByName().release()));
        auto* data = DynamicDowncast<CCorvanMirelViewsData>(document.GetData("CorvanMirelViewsData"));
        ASSERT_NE(data, nullptr) << "the document finds it by its data type name";
        data->SetMethod(ChangedMethod());
        ASSERT_TRUE(document.OnSaveDocument(path.c_str())) << document.GetLastError().GetStdString();
    }
    // The first document is gone by now, so what follows can come from the file alone. The method
    // reads the file directly, without a document, which shows that the document added nothing the
    // method cannot read.
    CorvanMirelMethod fromFile;
    ASSERT_TRUE(fromFile.GetMethodFromDiskFile(path.c_str())) << "the file is a method file";

    CGenericDoc reopened;
    ASSERT_TRUE(reopened.AddData(CreatedByName().release()));
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str())) << reopened.GetLastError().GetStdString();
    auto* data = DynamicDowncast<CCorvanMirelViewsData>(reopened.GetData("CorvanMirelViewsData"));
    ASSERT_NE(data, nullptr);
    ExpectEqualPartByPart(*data->GetMethod(), ChangedMethod());
    ExpectEqualPartByPart(fromFile, ChangedMethod());
}

TEST_F(ViewsDataTest, AFileThatIsNoMethodLeavesTheDocumentsMethodAsItWas) {
    const std::string path = folder.File("damaged.corvanmirel");
    CGenericDoc document;
    ASSERT_TRUE(document.AddData(CreatedByName().release()));
    // Saved while the method is still a new one. The changed method is set afterwards, so the file
    // and the memory differ, and a load that took over even part of the file would be noticed.
    ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
    const std::string saved = ReadFile(path);
    // Half of a real file begins like a good one and then breaks off, so the load fails part of
    // the way through and not at its first character.
    WriteFile(path, saved.substr(0, saved.size() / 2));

    auto* data = DynamicDowncast<CCorvanMirelViewsData>(document.GetData("CorvanMirelViewsData"));
    data->SetMethod(ChangedMethod());
    // The answer has to be in place before the open, because the failing open shows its message
    // box while the call is still running.
    session.AnswerNextMessageBox(IDOK);
    EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
    EXPECT_FALSE(document.GetLastError().IsEmpty());
    // The pointer was taken before the failed open and is used again below, so it must still be
    // the document's own object.
    ASSERT_EQ(document.GetData("CorvanMirelViewsData"), data);
    EXPECT_TRUE(*data->GetMethod() == ChangedMethod());

    CArchiveS archive(CArchiveS::load, path.c_str());
    // The same rule without the document: the data object reads a broken text straight from the
    // archive, and the error is looked for in the archive itself.
    archive.SetText("{ not a method");
    data->Serialize(archive);
    EXPECT_FALSE(archive.LastError().IsEmpty()) << "a failed load says why";
    EXPECT_TRUE(*data->GetMethod() == ChangedMethod());
}

} // namespace
