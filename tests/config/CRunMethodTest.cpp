// The inject dialog and the moving of its two values between method files, documents and the dialog.

#include "config/CRunMethod.h"

#include "DialogTest.h"
#include "editor/CCorvanMirelViewsData.h"
#include "editor/CMirelMixMethodPage.h"
#include "editor/CMirelSamplerInitialConsPage.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericFrame.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "resources/dialogs/ConfigurationDialogIds.h"
#include "resources/dialogs/SamplerMethodPageIds.h"
#include "tests/editor/MethodDocumentViews.h"
#include "tests/host/method/ChangedMethod.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace {

// Checks how an inject dialog's vial reference and volume travel between method files, an open
// document and the dialog, using real files in a temporary folder. Expected methods are built by
// setting those two values on a method whose other fields are all changed, so a whole-method
// comparison also catches a field that was lost or reset. The fixture writes such a file, opens it
// in a document whose save witness records each text, and runs the dialog from a script queued
// beforehand. Tests then compare three things after a call: the file read back, the document's
// method in memory, and the list of witnessed saves.
CorvanMirelMethod WithInjection(CorvanMirelMethod method, const char* vialReference, float injectionVolume) {
    method.samplerInitialCons->vialReference = vialReference;
    method.samplerInitialCons->injectionVolume = injectionVolume;
    return method;
}

// A failed read is recorded as a test failure but does not stop the test, which goes on with a
// newly made method. Callers give the path with its extension.
CorvanMirelMethod Loaded(const std::string& path) {
    CorvanMirelMethod method;
    EXPECT_TRUE(method.GetMethodFromDiskFile(path.c_str())) << path;
    return method;
}

// Files written by this process may not grow beyond a few bytes while it lives.
class TinyFileSizeLimit {
public:
    // The signal is ignored before the limit drops: a write past the limit raises SIGXFSZ, whose
    // default action ends the process. When it is ignored, the write fails with an error the
    // saving code can handle.
    TinyFileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_previous;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Undone in the reverse order, so the default signal action never meets the tiny limit. Both
    // settings belong to the whole process, so an object of this class should live only around the
    // call under test.
    ~TinyFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// A view that counts how often its document told it to reload.
class CountingView : public CView {
public:
    void OnUpdate(CView*, LPARAM, CObject*) override { ++updates; }
    int updates = 0;
};

// The save witness of an opened document captures this fixture, so documents must not outlive the
// test body that holds them.
class RunMethodTest : public DialogTest {
protected:
    // A method file with every field changed and the given vial and volume; its path without extension.
    std::string SavedMethod(const char* name, const char* vialReference, float injectionVolume) {
        const std::string path = folder.File(name);
        EXPECT_TRUE(WithInjection(ChangedMethod(), vialReference, injectionVolume)
                        .SaveMethodToDiskFile((path + ".corvanmirel").c_str()));
        // Returned without the extension so that a test can pass either form to the calls it
        // checks.
        return path;
    }
    // A document with the method file open, as the host holds it, whose saves the test witnesses.
    std::unique_ptr<CGenericDoc> OpenDocument(const std::string& path) {
        // The data is added before the file is opened, so that the method read has a place to go.
        auto document = std::make_unique<CGenericDoc>();
        document->AddData(new CCorvanMirelViewsData);
        EXPECT_TRUE(document->OnOpenDocument((path + ".corvanmirel").c_str()));
        // The text is recorded before it is put in place, so a save that fails at that step is
        // counted too. Passing on the result of `put` lets its failure reach the document's save.
        document->SetSaveWitness([this](const CString&, const std::string& text,
                                        const CGenericDoc::PutInPlace& put, CString& reason) {
            witnessed.push_back(text);
            return put(reason);
        });
        return document;
    }
    // Gives the live method of the first data object, not a copy. Changing it does not mark the
    // document modified; a test that wants that sets the flag itself.
    static CorvanMirelMethod& MethodOf(CGenericDoc& document) {
        return *DynamicDowncast<CCorvanMirelViewsData>(document.GetData(0))->GetMethod();
    }
    // The script is queued first because DoModal returns only once the dialog has ended. The
    // script must therefore close the dialog, with OK or Cancel.
    INT_PTR Run(CRunMethod& dialog, std::function<void(CRunMethod&)> script) {
        session.ExpectModal<CRunMethod>(std::move(script));
        return dialog.DoModal();
    }

    TemporaryFolder folder;
    // The texts the documents' saves wrote.
    std::vector<std::string> witnessed;
};

TEST_F(RunMethodTest, GetInjectSettingsReadsTheSavedMethodFileWithOrWithoutItsExtension) {
    const std::string path = SavedMethod("run", "B7", 12.5f);
    for (const std::string& given : {path, path + ".corvanmirel"}) {
        SCOPED_TRACE(given);
        // Neither starting value is in the file or in a new method, so an output left untouched
        // fails the comparison.
        CString vialReference = "stale";
        float injectionVolume = -1.0f;
        EXPECT_EQ(CRunMethod::GetInjectSettings(given.c_str(), vialReference, injectionVolume), 1);
        EXPECT_EQ(vialReference, "B7");
        EXPECT_EQ(injectionVolume, 12.5f);
    }
}

TEST_F(RunMethodTest, AMethodFileThatCannotBeReadGivesANewMethodsValues) {
    // The closing brace is missing, so the text does not even parse.
    WriteFile(folder.File("garbage.corvanmirel"), "{\"not\": \"a method\"");
    // A directory bearing a method file's name: the path exists, yet it cannot be read as a file.
    std::filesystem::create_directory(folder.File("folder.corvanmirel"));
    const SamplerInitialCons fresh;
    for (const std::string& given :
         {folder.File("missing"), folder.File("garbage"), folder.File("folder"), std::string()}) {
        SCOPED_TRACE(given);
        CString vialReference = "stale";
        float injectionVolume = -1.0f;
        // The result is 1 even though nothing was read, so a caller cannot tell from it that the
        // values are a new method's.
        EXPECT_EQ(CRunMethod::GetInjectSettings(given.c_str(), vialReference, injectionVolume), 1);
        EXPECT_EQ(vialReference, fresh.vialReference);
        EXPECT_EQ(injectionVolume, fresh.injectionVolume);
    }
}

TEST_F(RunMethodTest, WithAnUnreadableFileTheDialogOpensWithANewMethodsValuesAndInjectsThem) {
    CRunMethod dialog;
    // The values are put in the dialog's members before it is shown; the exchange carries them to
    // the controls, the volume with two decimals, and OK carries them back.
    CRunMethod::GetInjectSettings(folder.File("missing").c_str(), dialog.m_strVialReference,
                                  dialog.m_fInjectionVolume);
    EXPECT_EQ(Run(dialog,
                  [](CRunMethod& shown) {
                      EXPECT_EQ(TextOf(shown, IDC_INJECT_VIAL_REFERENCE), "1");
                      EXPECT_EQ(TextOf(shown, IDC_INJECT_VOLUME), "1.00");
                      Click(shown, IDOK);
                  }),
              IDOK)
        << "a new method passes its own inject check";
    EXPECT_EQ(dialog.m_strVialReference, "1");
    EXPECT_EQ(dialog.m_fInjectionVolume, 1.0f);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST_F(RunMethodTest, TheInjectDialogTakesAValidVialAndAVolumeFromZeroToOneHundred) {
    struct Case {
        const char* vial;
        const char* volume;
        const char* message; // nullptr: accepted
        UINT focused;
    };
    // Both ends of the volume range are accepted, and 101 and -0.01 fall just outside it. A vial
    // may be a bare number, as 12, or a row and number; h3 shows that a lower-case row is accepted
    // and kept as typed.
    const Case cases[] = {
        {"A1", "0", nullptr, 0},
        {"12", "100", nullptr, 0},
        {"h3", "55.55", nullptr, 0},
        {"B2", "101", "Please enter a number between 0.00 and 100.0.", IDC_INJECT_VOLUME},
        {"B2", "-0.01", "Please enter a number between 0.00 and 100.0.", IDC_INJECT_VOLUME},
        {"B2", "much", "Please enter a number.", IDC_INJECT_VOLUME},
        {"13", "5", "The vial number of \"13\" is outside the range 1 to 12.", IDC_INJECT_VIAL_REFERENCE},
        {"", "5", "Please enter a vial reference, for example A1.", IDC_INJECT_VIAL_REFERENCE},
        // A refused vial stops the exchange before the volume is read: only its message is shown.
        {"Z1", "much",
         "\"Z1\" is not a vial reference. Enter a plate row from A to H followed by a vial number from 1 to "
         "12, "
         "for example B12.",
         IDC_INJECT_VIAL_REFERENCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vial) + " / " + c.volume);
        // The rows share one session, so without this the boxes of earlier rows would add to the
        // count checked below.
        session.MessageBoxes().Clear();
        if (c.message != nullptr)
            session.ExpectMessageBox(c.message, MB_OK | MB_ICONEXCLAMATION, IDOK);
        CRunMethod dialog;
        const INT_PTR result = Run(dialog, [&](CRunMethod& shown) {
            Type(shown, IDC_INJECT_VIAL_REFERENCE, c.vial);
            Type(shown, IDC_INJECT_VOLUME, c.volume);
            Click(shown, IDOK);
            // A refused OK leaves the dialog open, so the script has to cancel it or the modal
            // loop would not end. The focus is checked first, while the dialog still shows the
            // refused field.
            if (c.message != nullptr) {
                EXPECT_TRUE(shown.IsWindowVisible()) << "the dialog stays open after the message";
                EXPECT_EQ(::GetFocus(), Item(shown, c.focused));
                Click(shown, IDCANCEL);
            }
        });
        EXPECT_EQ(result, c.message == nullptr ? IDOK : IDCANCEL);
        EXPECT_EQ(session.MessageBoxes().Count(), c.message == nullptr ? 0u : 1u);
        if (c.message == nullptr) {
            EXPECT_EQ(dialog.m_strVialReference, c.vial);
            // Exact comparison works because the expected text goes through the same rounding to
            // float: 55.55 has no exact binary form.
            EXPECT_EQ(dialog.m_fInjectionVolume, std::stof(c.volume));
        }
    }
}

// The document's unsaved change stays its own: only the two values reach the file, as a save of theirs.
TEST_F(RunMethodTest, ChangedValuesAreStoredThroughTheOpenDocumentsSaveAndTheRestOfTheFileStays) {
    const std::string path = SavedMethod("run", "B7", 12.5f);
    const std::unique_ptr<CGenericDoc> document = OpenDocument(path);
    // Changed only in memory. The file keeps the flow it was saved with, which is how the checks
    // below tell the two apart.
    MethodOf(*document).pumpInitialCons->flow = 0.25f;
    document->SetModifiedFlag(TRUE);
    // Copied before the call, so it holds the flow of 0.25 together with the old vial and volume.
    CorvanMirelMethod unsaved = MethodOf(*document);

    EXPECT_EQ(CRunMethod::SetInjectSettings(path.c_str(), "C3", 7.25f, document.get()), 1);
    EXPECT_EQ(witnessed.size(), 1u) << "stored by the document's save";
    // The file has the new vial and volume but not the flow of 0.25, while the document's method,
    // checked next, has all three.
    EXPECT_TRUE(Loaded(path + ".corvanmirel") == WithInjection(ChangedMethod(), "C3", 7.25f));
    EXPECT_TRUE(MethodOf(*document) == WithInjection(unsaved, "C3", 7.25f));
    EXPECT_TRUE(document->IsModified()) << "its own change is still unsaved";
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"run.corvanmirel"}) << "nothing is left beside it";

    CString vialReference;
    float injectionVolume = 0.0f;
    CRunMethod::GetInjectSettings((path + ".corvanmirel").c_str(), vialReference, injectionVolume);
    EXPECT_EQ(vialReference, "C3");
    EXPECT_EQ(injectionVolume, 7.25f);
}

// Nothing else may write the file behind the document's save.
TEST_F(RunMethodTest, ChangedValuesAreNotStoredWithoutTheDocumentThatHasTheFileOpen) {
    const std::string path = SavedMethod("run", "B7", 12.5f);
    const std::string before = ReadFile(path + ".corvanmirel");
    const std::unique_ptr<CGenericDoc> other = OpenDocument(SavedMethod("other", "A1", 1.0f));
    // The cast gives both list elements one type; a bare nullptr beside a pointer would not let
    // the list's type be deduced.
    for (CGenericDoc* document : {static_cast<CGenericDoc*>(nullptr), other.get()}) {
        SCOPED_TRACE(document == nullptr ? "no document" : "a document of another file");
        EXPECT_EQ(CRunMethod::SetInjectSettings(path.c_str(), "C3", 7.25f, document), 0);
        EXPECT_EQ(ReadFile(path + ".corvanmirel"), before);
    }
    EXPECT_TRUE(MethodOf(*other) == WithInjection(ChangedMethod(), "A1", 1.0f));
    EXPECT_TRUE(witnessed.empty());
}

TEST_F(RunMethodTest, UnchangedValuesWriteNothingSoAReadOnlyMethodFileStillRuns) {
    const std::string path = SavedMethod("run", "B7", 12.5f);
    const std::unique_ptr<CGenericDoc> open = OpenDocument(path);
    const std::string before = ReadFile(path + ".corvanmirel");
    // This replaces the whole mode, leaving no write permission for anyone. It comes after the
    // document is opened and the bytes are read.
    std::filesystem::permissions(path + ".corvanmirel", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
    for (CGenericDoc* document : {static_cast<CGenericDoc*>(nullptr), open.get()}) {
        SCOPED_TRACE(document == nullptr ? "no document" : "the document with the file open");
        // Equal values succeed even with no document, where the previous test's changed values are
        // refused: there is nothing to store, so no document is needed.
        EXPECT_EQ(CRunMethod::SetInjectSettings(path.c_str(), "B7", 12.5f, document), 1);
        EXPECT_EQ(ReadFile(path + ".corvanmirel"), before);
    }
    // Checked before the changed value is tried, since the witness would also record a save that
    // fails while being put in place.
    EXPECT_TRUE(witnessed.empty()) << "no save";
    EXPECT_FALSE(open->IsModified());
    EXPECT_EQ(CRunMethod::SetInjectSettings(path.c_str(), "B8", 12.5f, open.get()), 0)
        << "a changed value cannot be stored in it";
    // The refused value does not stay in memory either, so a later save cannot bring B8 into the
    // file.
    EXPECT_EQ(MethodOf(*open).samplerInitialCons->vialReference, "B7");
}

TEST_F(RunMethodTest, SetInjectSettingsRefusesAFileItCannotReadAndLeavesItAlone) {
    const std::string garbage = "{\"format\": \"Corvan Mirel LC method\", \"version\": 1";
    WriteFile(folder.File("garbage.corvanmirel"), garbage);
    // Reading the settings from such a file falls back to a new method's values and gives 1;
    // storing gives 0, because a store built on those values would replace the file's contents
    // with defaults.
    EXPECT_EQ(CRunMethod::SetInjectSettings(folder.File("garbage").c_str(), "C3", 7.25f), 0);
    EXPECT_EQ(ReadFile(folder.File("garbage.corvanmirel")), garbage);

    EXPECT_EQ(CRunMethod::SetInjectSettings(folder.File("missing").c_str(), "C3", 7.25f), 0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"garbage.corvanmirel"}) << "no file is made";
}

TEST_F(RunMethodTest, AStoreThatCannotBeWrittenIsReportedAndTheOldFileAndTheDocumentStayAsTheyWere) {
    const std::string path = SavedMethod("run", "B7", 12.5f);
    const std::unique_ptr<CGenericDoc> document = OpenDocument(path);
    const std::string before = ReadFile(path + ".corvanmirel");
    // Neither 0 nor 1, so the check below can only pass on a value the call returned.
    int stored = -1;
    {
        // The inner block ends the limit before any check runs, so that only the store is affected
        // by it. A method's text is longer than 16 bytes, so it cannot be written whole.
        TinyFileSizeLimit limit;
        stored = CRunMethod::SetInjectSettings(path.c_str(), "C3", 7.25f, document.get());
    }
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(ReadFile(path + ".corvanmirel"), before);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"run.corvanmirel"});
    EXPECT_TRUE(MethodOf(*document) == WithInjection(ChangedMethod(), "B7", 12.5f));
    EXPECT_EQ(session.MessageBoxes().Count(), 0u) << "the caller says what it means for the run";
}

TEST_F(RunMethodTest, TheDocumentWithTheFileOpenIsKeptInStepSoALaterSaveKeepsTheValues) {
    const std::string path = folder.File("open.corvanmirel");
    CGenericDoc document;
    auto* data = new CCorvanMirelViewsData();
    ASSERT_TRUE(document.AddData(data));
    data->SetMethod(ChangedMethod());
    // Saving gives the document its path, which the call below has to match although it is given
    // the name without the extension.
    ASSERT_TRUE(document.DoSave(path.c_str()));
    CountingView view;
    // The view is added after the first save, so its count covers only what the store causes.
    document.AddView(&view);

    EXPECT_EQ(CRunMethod::SetInjectSettings(folder.File("open").c_str(), "D4", 33.25f, &document), 1);
    EXPECT_TRUE(*data->GetMethod() == WithInjection(ChangedMethod(), "D4", 33.25f));
    EXPECT_FALSE(document.IsModified()) << "the document and its file agree";
    EXPECT_EQ(view.updates, 1) << "the views reload, so no page keeps the old values";

    // This save writes the method in memory. Had the document not taken the new values, the file
    // would go back to the old vial and volume here.
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_TRUE(Loaded(path) == WithInjection(ChangedMethod(), "D4", 33.25f));
}

// The sampler's working copy holds the two values too: were it not given them, its next save would
// write the old ones back.
TEST_F(RunMethodTest, OpenPagesKeepWhatIsEnteredOnThemAndTakeTheStoredValues) {
    const std::string path = folder.File("open.corvanmirel");
    const CorvanMirelMethod saved = WithInjection(ChangedMethod(), "B7", 12.5f);
    MethodDocumentViews views(&saved);
    // Two views show the same two kinds of page in opposite order, so each view's first page is a
    // different one and the other view holds a second instance of it.
    CGenericPropertyView& samplerView =
        views.OpenView({new CMirelSamplerInitialConsPage, new CMirelMixMethodPage});
    CGenericPropertyView& mixView =
        views.OpenView({new CMirelMixMethodPage, new CMirelSamplerInitialConsPage});
    ASSERT_TRUE(views.document->DoSave(path.c_str()));
    // The expected values start from what the file holds after the save with the pages open,
    // rather than from `saved`.
    const CorvanMirelMethod stored = Loaded(path);
    CWnd& samplerPage = *samplerView.GetPage(0);
    CWnd& mixPage = *mixView.GetPage(0);
    // Typed but not yet saved: one entry on each view's first page, so the store has pending input
    // in both views to preserve.
    Type(samplerPage, IDC_SAMPLER_WASH_VOLUME, "55.0");
    Type(mixPage, IDC_MIX_DELAY, "3.25");

    EXPECT_EQ(CRunMethod::SetInjectSettings(folder.File("open").c_str(), "C3", 7.25f, views.document.get()),
              1);
    EXPECT_EQ(TextOf(samplerPage, IDC_SAMPLER_WASH_VOLUME), "55.0");
    EXPECT_EQ(TextOf(mixPage, IDC_MIX_DELAY), "3.25");
    EXPECT_TRUE(Loaded(path) == WithInjection(stored, "C3", 7.25f)) << "what was entered is not stored";
    EXPECT_TRUE(views.document->IsModified()) << "what was entered is unsaved";

    ASSERT_TRUE(views.document->DoFileSave());
    // The second save brings everything together: the stored vial and volume, and the two entries
    // of 55.0 and 3.25 that were still pending on the pages.
    CorvanMirelMethod expected = WithInjection(stored, "C3", 7.25f);
    expected.samplerInitialCons->washVolume = 55.0f;
    expected.mixMethod->mixDelay = 3.25f;
    EXPECT_TRUE(Loaded(path) == expected);
}

// Without a document named, the host's active document is the one kept in step.
TEST_F(RunMethodTest, TheHostsActiveDocumentIsKeptInStep) {
    const std::string path = folder.File("active.corvanmirel");
    CGenericDoc document;
    auto* data = new CCorvanMirelViewsData();
    ASSERT_TRUE(document.AddData(data));
    ASSERT_TRUE(document.DoSave(path.c_str()));
    CountingView view;
    document.AddView(&view);
    CWinApp application;
    CGenericFrame frame;
    // The document is found from the application through its main window, that frame's active view
    // and the view's document, so each link has to be set before the call.
    frame.SetActiveView(&view, FALSE);
    application.m_pMainWnd = &frame;

    EXPECT_EQ(CRunMethod::SetInjectSettings(path.c_str(), "E5", 2.5f), 1);
    EXPECT_EQ(data->GetMethod()->samplerInitialCons->vialReference, "E5");
    EXPECT_EQ(data->GetMethod()->samplerInitialCons->injectionVolume, 2.5f);
    // The view is a local the frame does not own, so the frame lets go of it before both are
    // destroyed.
    frame.SetActiveView(nullptr, FALSE);
}

TEST_F(RunMethodTest, LoadMethodFileAddsTheExtensionOnlyWhenItIsMissing) {
    const std::string path = SavedMethod("run", "B7", 12.5f);
    for (const std::string& given : {path, path + ".corvanmirel"}) {
        SCOPED_TRACE(given);
        // A new object for each form of the path, so the second pass cannot succeed on what the
        // first one loaded.
        CorvanMirelMethod method;
        EXPECT_EQ(CRunMethod::LoadMethodFile(method, given.c_str()), 1);
        EXPECT_TRUE(method == WithInjection(ChangedMethod(), "B7", 12.5f));
    }
    // Starts from changed fields rather than a new method, so a failed load that reset it to
    // defaults would be noticed. Here a missing file gives 0, unlike reading the inject settings.
    CorvanMirelMethod method = ChangedMethod();
    EXPECT_EQ(CRunMethod::LoadMethodFile(method, folder.File("missing").c_str()), 0);
    EXPECT_TRUE(method == ChangedMethod()) << "a failed load changes nothing";
}

} // namespace
