// A document saves its data objects to one file (after the shown pages of its views), saves under a
// name the file chooser gives, opens a file only when every data object can read its part, and
// validates its data.

#include "ThreePageView.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/testing/TestSession.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the bytes as they are, without newline translation. A file that cannot be opened gives an
// empty string, just as an empty file does, so tests that care whether a file exists ask
// fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed at the end
// of the statement and the document can read the file straight away.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a view with three pages on one document and an empty folder to save into. The
// folder is made in the constructor body, when its path member already has its value, and is
// deleted with its content afterwards. The document reference points into the fixture member and
// must stay declared after it.
class CGenericDocTest : public ::testing::Test {
protected:
    CGenericDocTest() { fs::create_directories(folder); }
    ~CGenericDocTest() override {
        // The chooser is static and would outlive the test. Some tests install a lambda that
        // refers to their own locals or to this object, so it must not be left for the next one.
        CGenericDoc::SetFileChooser(nullptr);
        fs::remove_all(folder);
    }

    CString PathOf(const char* name) const { return CString((folder / name).string()); }

    TestSession session;
    // The process id keeps test runs at the same time apart. Tests within one process reuse the
    // name one after another, which works because the destructor removes the folder.
    fs::path folder = fs::temp_directory_path() / ("framework_doc_" + std::to_string(::getpid()));
    ThreePageView fixture;
    CGenericDoc& document = *fixture.document;
};

TEST_F(CGenericDocTest, SavingTakesTheShownPageIntoTheDocumentFirst) {
    // The typed value is only in the edit control at this point. Saving has to move it into the
    // data first: 10 20 30 becomes 33 20 30 in the file.
    fixture.Type(0, "33");
    ASSERT_TRUE(document.DoSave(PathOf("method.tst")));
    EXPECT_EQ(ReadFile(folder / "method.tst"), "numbers 33 20 30");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPathName(), PathOf("method.tst"));
    EXPECT_EQ(document.GetTitle(), "method.tst");
}

TEST_F(CGenericDocTest, ASaveIsRefusedWhileTheShownPageRefusesItsValue) {
    // 101 is just above the upper limit of 100, so the page refuses it and the save stops before
    // anything is written or the path is set. The expected box is announced before DoSave because
    // it comes up during that call.
    fixture.Type(0, "101");
    session.ExpectMessageBox(DataExchangeMessages::IntegerBetween(0, 100), IDOK);
    EXPECT_FALSE(document.DoSave(PathOf("method.tst")));
    EXPECT_FALSE(fs::exists(folder / "method.tst"));
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    EXPECT_EQ(fixture.view->GetCurrentPageID(), 0);
}

TEST_F(CGenericDocTest, SaveAsUsesTheChoosersPathAndAddsTheDataExtension) {
    std::vector<std::string> offered;
    // The chooser is offered the title plus the extension, and here answers with a bare name. The
    // document adds the extension to the answer, so "chosen" is saved as "chosen.tst".
    CGenericDoc::SetFileChooser([&](const CString& offer) -> std::optional<CString> {
        offered.push_back(offer.GetStdString());
        return PathOf("chosen");
    });
    document.SetTitle("Gradient");
    ASSERT_TRUE(document.DoFileSaveAs());
    EXPECT_THAT(offered, ::testing::ElementsAre("Gradient.tst"));
    EXPECT_EQ(document.GetPathName(), PathOf("chosen.tst"));
    EXPECT_EQ(ReadFile(folder / "chosen.tst"), "numbers 10 20 30");

    // Cleared after the first save, so an empty list at the end proves that the second save did
    // not ask the chooser again.
    offered.clear();
    ASSERT_TRUE(document.DoFileSave()) << "a document with a path saves without asking";
    EXPECT_THAT(offered, ::testing::IsEmpty());
}

TEST_F(CGenericDocTest, ACancelledOrMissingChooserSavesNothing) {
    // An empty optional stands for a cancelled choice, a null chooser for having none at all. The
    // document has no path yet, so even the plain save needs a name and must fail.
    CGenericDoc::SetFileChooser([](const CString&) -> std::optional<CString> { return std::nullopt; });
    EXPECT_FALSE(document.DoFileSaveAs());
    CGenericDoc::SetFileChooser(nullptr);
    EXPECT_FALSE(document.DoFileSave());
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CGenericDocTest, AFailedWriteSaysWhyAndKeepsTheDocument) {
    const CString path = PathOf("no_such_folder/method.tst");
    // The reason for the failure is not known beforehand. The box is therefore only answered here,
    // and its text is compared afterwards with the one built from the document's last error.
    session.AnswerNextMessageBox(IDOK);
    document.SetModifiedFlag(TRUE);
    EXPECT_FALSE(document.DoSave(path));
    EXPECT_TRUE(document.IsModified());
    ASSERT_FALSE(document.GetLastError().IsEmpty());
    ASSERT_EQ(session.MessageBoxes().Count(), 1u);
    EXPECT_EQ(session.MessageBoxes().Last()->text,
              CGenericDoc::SaveFailureText(path, document.GetLastError()).GetStdString());
}

// The witness sees the new text while the old file is still on disk, and the save ends as it decides.
TEST_F(CGenericDocTest, ASaveWitnessPutsTheFileInPlaceOrRefusesTheSave) {
    const CString path = PathOf("method.tst");
    WriteFile(folder / "method.tst", "old");
    const struct {
        const char* what;
        bool refuses;
        const char* fileAfter;
    } cases[] = {
        {"puts it in place", false, "numbers 10 20 30"},
        {"refuses before putting it in place", true, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the new text on disk, so each case starts again from the old file.
        WriteFile(folder / "method.tst", "old");
        std::string onDiskWhileWitnessed;
        std::string witnessed;
        // The witness is called with the finished text before the file is replaced. Calling put
        // replaces the file, and its result becomes the outcome of the save. Returning FALSE
        // without calling it keeps the old file, and the reason ends up in the failure message.
        document.SetSaveWitness([&](const CString& at, const std::string& text,
                                    const CGenericDoc::PutInPlace& put, CString& reason) {
            EXPECT_EQ(at, path);
            witnessed = text;
            onDiskWhileWitnessed = ReadFile(folder / "method.tst");
            if (c.refuses) {
                reason = "the trail cannot be written";
                return FALSE;
            }
            return put(reason);
        });
        if (c.refuses)
            session.ExpectMessageBox(
                CGenericDoc::SaveFailureText(path, "the trail cannot be written").GetStdString(), IDOK);
        EXPECT_EQ(document.DoSave(path), c.refuses ? FALSE : TRUE);
        EXPECT_EQ(witnessed, "numbers 10 20 30");
        EXPECT_EQ(onDiskWhileWitnessed, "old");
        EXPECT_EQ(ReadFile(folder / "method.tst"), c.fileAfter);
        // A single entry in the folder means that neither outcome leaves a second file beside
        // method.tst.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "nothing left";
    }
}

TEST_F(CGenericDocTest, OpeningReadsEveryDataObjectAndReloadsTheViews) {
    WriteFile(folder / "stored.tst", "numbers 1 2 3");
    ASSERT_TRUE(document.OnOpenDocument(PathOf("stored.tst")));
    // The data is asked for again by type name instead of going through fixture.data. The page
    // must point to the object the document holds after opening, whether or not that is the
    // earlier one.
    auto* data = DynamicDowncast<TestData>(document.GetData(CString(TestData::kTypeName)));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->values, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(fixture.Page(0).m_pDocData, data);
    EXPECT_EQ(fixture.EditText(0), "1");
    EXPECT_EQ(document.GetPathName(), PathOf("stored.tst"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(CGenericDocTest, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
    WriteFile(folder / "damaged.tst", "letters a b c");
    const CString path = PathOf("damaged.tst");
    session.ExpectMessageBox(CGenericDoc::OpenFailureText(path, "it holds no numbers").GetStdString(), IDOK);
    EXPECT_FALSE(document.OnOpenDocument(path));
    // Compares the object itself as well as its values, so a failed read may neither replace the
    // data object nor fill it partly.
    EXPECT_EQ(document.GetData(0), fixture.data);
    EXPECT_EQ(fixture.data->values, (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(document.GetLastError(), "it holds no numbers");
    EXPECT_TRUE(document.GetPathName().IsEmpty());
}

// Only the change reaches the file, through the save witness; what is entered on the shown page stays
// on it and goes into the document, unsaved.
TEST_F(CGenericDocTest, ADataChangeIsSavedAloneAndTheShownPageKeepsWhatIsEnteredOnIt) {
    ASSERT_TRUE(document.DoSave(PathOf("method.tst")));
    std::vector<std::string> witnessed;
    document.SetSaveWitness(
        [&](const CString&, const std::string& text, const CGenericDoc::PutInPlace& put, CString& reason) {
            witnessed.push_back(text);
            return put(reason);
        });
    fixture.Type(0, "33");

    EXPECT_TRUE(document.SaveDataChange(TestData::kTypeName, [](CGenericData& data) {
        DynamicDowncast<TestData>(&data)->values[1] = 99;
        return TRUE;
    }));
    EXPECT_THAT(witnessed, ::testing::ElementsAre("numbers 10 99 30"));
    EXPECT_EQ(ReadFile(folder / "method.tst"), "numbers 10 99 30");
    EXPECT_EQ(fixture.EditText(0), "33");
    EXPECT_EQ(fixture.data->values, (std::array<int, 3>{33, 99, 30}));
    EXPECT_TRUE(document.IsModified()) << "what was entered is not saved";
    EXPECT_TRUE(document.GetLastError().IsEmpty());
}

TEST_F(CGenericDocTest, AShownPageThatRefusesItsEntryKeepsItAndTheChangeIsStillSaved) {
    ASSERT_TRUE(document.DoSave(PathOf("method.tst")));
    fixture.Type(0, "101");
    session.ExpectMessageBox(DataExchangeMessages::IntegerBetween(0, 100), IDOK);
    EXPECT_TRUE(document.SaveDataChange(TestData::kTypeName, [](CGenericData& data) {
        DynamicDowncast<TestData>(&data)->values[0] = 55;
        return TRUE;
    }));
    EXPECT_EQ(ReadFile(folder / "method.tst"), "numbers 55 20 30");
    EXPECT_EQ(fixture.EditText(0), "101") << "its view is not reloaded";
    EXPECT_EQ(fixture.data->values[0], 55);
}

TEST_F(CGenericDocTest, ADataChangeThatCannotBeSavedLeavesTheFileAndTheDocumentAsTheyWere) {
    const auto raise = [](CGenericData& data) {
        DynamicDowncast<TestData>(&data)->values[1] = 99;
        return TRUE;
    };
    const struct {
        const char* what;
        const char* fileText; // nullptr: the document has no file
        const char* typeName;
        CGenericDoc::DataChange change;
    } cases[] = {
        {"no file", nullptr, TestData::kTypeName, raise},
        {"no such data", "numbers 10 20 30", "Missing", raise},
        {"a file it cannot read", "letters a b c", TestData::kTypeName, raise},
        {"a refused change", "numbers 10 20 30", TestData::kTypeName, [](CGenericData&) { return FALSE; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThreePageView shown;
        if (c.fileText != nullptr) {
            ASSERT_TRUE(shown.document->DoSave(PathOf("method.tst")));
            WriteFile(folder / "method.tst", c.fileText);
        }
        shown.Type(0, "33");
        EXPECT_FALSE(shown.document->SaveDataChange(c.typeName, c.change));
        EXPECT_FALSE(shown.document->GetLastError().IsEmpty());
        EXPECT_EQ(shown.data->values, (std::array<int, 3>{10, 20, 30}));
        EXPECT_EQ(shown.EditText(0), "33");
        EXPECT_EQ(ReadFile(folder / "method.tst"), c.fileText != nullptr ? c.fileText : "");
    }
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST(CGenericDocData, SeveralDataObjectsShareOneFileAndComeBackWhole) {
    TestSession session;
    const fs::path path =
        fs::temp_directory_path() / ("framework_two_" + std::to_string(::getpid()) + ".doc");
    CGenericDoc stored;
    auto* first = new TestData;
    auto* second = new OtherTestData;
    first->values = {1, 2, 3};
    second->values = {4, 5, 6};
    ASSERT_TRUE(stored.AddData(first));
    ASSERT_TRUE(stored.AddData(second));
    EXPECT_FALSE(stored.AddData(new TestData)) << "one object per type name";
    EXPECT_FALSE(stored.AddData(nullptr));
    ASSERT_TRUE(stored.DoSave(CString(path.string())));

    CGenericDoc opened;
    // Opening fills the objects a document already has, so the second document is given one of
    // each type before it reads the file.
    opened.AddData(new TestData);
    opened.AddData(new OtherTestData);
    ASSERT_TRUE(opened.OnOpenDocument(CString(path.string())));
    EXPECT_EQ(DynamicDowncast<TestData>(opened.GetData(0))->values, first->values);
    // The second object is found by its type name and still casts down to TestData, which is how
    // its values can be compared.
    EXPECT_EQ(DynamicDowncast<TestData>(opened.GetData(CString("OtherTestData")))->values, second->values);

    // Cuts the file to its first 40 bytes so that it is no longer whole. The open must then fail,
    // and the first object keeps 1, 2, 3 from the earlier successful open.
    WriteFile(path, ReadFile(path).substr(0, 40));
    session.AnswerNextMessageBox(IDOK);
    EXPECT_FALSE(opened.OnOpenDocument(CString(path.string())));
    EXPECT_EQ(DynamicDowncast<TestData>(opened.GetData(0))->values, first->values);
    fs::remove(path);
}

TEST(CGenericDocData, ValidateAllDataAsksEveryObjectOrOnlyTheOneNamed) {
    CGenericDoc document;
    auto* first = new TestData;
    auto* second = new OtherTestData;
    document.AddData(first);
    document.AddData(second);
    // A nonzero result means valid. A null second argument asks every data object, any other only
    // the one given.
    EXPECT_NE(document.ValidateAllData(0, nullptr), 0);
    EXPECT_EQ(first->validations, 1);
    EXPECT_EQ(second->validations, 1);

    second->valid = false;
    EXPECT_EQ(document.ValidateAllData(0, nullptr), 0);
    EXPECT_NE(document.ValidateAllData(0, first), 0);
    EXPECT_EQ(document.ValidateAllData(0, second), 0);
    // Both objects are asked by the two calls for all data, and each once more by the call that
    // names it, which makes 3 for each. The failure of the second object does not affect the call
    // that names the first.
    EXPECT_EQ(first->validations, 3);
    EXPECT_EQ(second->validations, 3);
}

} // namespace
