// Documents with their views, frames that make their view from a run-time class, and form views
// made from dialog templates with data exchange.

#include "FrameTestResources.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/frames/CDocument.h"
#include "platform/frames/CFormView.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace frames_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One OnUpdate call as a view received it: the view called, the view that caused the change, and
// the hint.
struct Update {
    CView* view;
    CView* sender;
    LPARAM hint;
};

class CountingView : public CView {
public:
    // The frame makes the view from this record, and DynamicDowncast uses it to recognise the
    // class.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Static because the frame constructs the views itself, so a test cannot hand a vector to each
    // one. While it is null, nothing is recorded.
    static std::vector<Update>* updates;
    int initialUpdates = 0;

    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override {
        if (updates != nullptr)
            updates->push_back({this, sender, hint});
        CView::OnUpdate(sender, hint, hintObject);
    }
};
std::vector<Update>* CountingView::updates = nullptr;
const CRuntimeClass CountingView::runtimeClass =
    RuntimeClassFor<CountingView, CView>("FramesTestCountingView");

// Stands in for a person at the file name prompt and records each path that is saved to. An empty
// offeredName acts as a cancelled prompt.
class SavingDocument : public CDocument {
public:
    CString offeredName;
    std::vector<std::string> saved;

    BOOL OnSaveDocument(LPCTSTR path) override {
        // Recorded before the base class saves, so a failed attempt would be listed too.
        saved.emplace_back(path);
        return CDocument::OnSaveDocument(path);
    }
    BOOL DoPromptFileName(CString& path) override {
        path = offeredName;
        return !offeredName.IsEmpty();
    }
};

class DocumentViewTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the vector exists when the static pointer
    // takes its address. The destructor clears the pointer while the vector is still alive.
    DocumentViewTest() { CountingView::updates = &updates; }
    ~DocumentViewTest() override { CountingView::updates = nullptr; }

    // A frame whose view of `viewClass` shows `document`.
    CFrameWnd* MakeFrame(const CRuntimeClass* viewClass, CDocument* document) {
        // The context tells the frame, during its creation, which class to make its view from and
        // which document to attach.
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        context.m_pCurrentDoc = document;
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "Document", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), nullptr, nullptr,
                           0, &context)) {
            delete frame;
            return nullptr;
        }
        // Gives the new view its initial update, which the first test expects to happen exactly
        // once.
        frame->InitialUpdateFrame(document, TRUE);
        return frame;
    }

    // Declared first so that it is built before the resources and the document, and destroyed
    // after them.
    TestSession session;
    FrameTestResources resources;
    std::vector<Update> updates;
    SavingDocument document;
};

TEST_F(DocumentViewTest, TheFrameMakesItsViewFromTheRunTimeClassAndActivatesIt) {
    CFrameWnd* frame = MakeFrame(RuntimeClassOf<CountingView>(), &document);
    ASSERT_NE(frame, nullptr);
    // Gives null if the active view is of another class, so the next line also checks the type.
    auto* view = DynamicDowncast<CountingView>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(view->GetDocument(), &document);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(frame->GetActiveDocument(), &document);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_THAT(document.GetViews(), ElementsAre(view));
    // The view is a child of the frame and goes with it, and must then leave the document's list.
    // Neither pointer may be used after this.
    frame->DestroyWindow();
    EXPECT_THAT(document.GetViews(), IsEmpty());
}

TEST_F(DocumentViewTest, AFrameWhoseViewCannotBeMadeIsNotCreated) {
    // A document is not a window, so its class cannot supply a view, and the frame's creation
    // fails with it.
    EXPECT_EQ(MakeFrame(RuntimeClassOf<CDocument>(), &document), nullptr);
}

TEST_F(DocumentViewTest, UpdateAllViewsSkipsTheSender) {
    CFrameWnd* first = MakeFrame(RuntimeClassOf<CountingView>(), &document);
    CFrameWnd* second = MakeFrame(RuntimeClassOf<CountingView>(), &document);
    // Drops whatever the views recorded while their frames were being set up, so only the call
    // below is counted.
    updates.clear();
    document.UpdateAllViews(first->GetActiveView(), 7);
    // Two views show the document and the sender is left out, so one update remains.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].view, second->GetActiveView());
    EXPECT_EQ(updates[0].sender, first->GetActiveView());
    EXPECT_EQ(updates[0].hint, 7);
    first->DestroyWindow();
    second->DestroyWindow();
}

TEST_F(DocumentViewTest, ThePathGivesTheTitle) {
    document.SetPathName("/data/methods/Gradient.mth");
    EXPECT_EQ(document.GetPathName(), "/data/methods/Gradient.mth");
    EXPECT_EQ(document.GetTitle(), "Gradient.mth");
}

TEST_F(DocumentViewTest, SavingWithoutAPathAsksForOneAndTakesIt) {
    document.SetModifiedFlag();
    // The document has no path and offeredName is empty, so the save is given up and the document
    // stays modified.
    EXPECT_FALSE(document.DoFileSave()) << "nobody offers a name";
    EXPECT_TRUE(document.IsModified());

    document.offeredName = "/tmp/New.mth";
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_EQ(document.GetPathName(), "/tmp/New.mth");
    EXPECT_FALSE(document.IsModified());

    // The path is known now, so this save goes to it without needing a name.
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_THAT(document.saved, ElementsAre("/tmp/New.mth", "/tmp/New.mth")) << "saved to its own path";
    // The FALSE argument saves to the given path without making it the document's own.
    EXPECT_TRUE(document.DoSave("/tmp/Copy.mth", FALSE));
    EXPECT_EQ(document.GetPathName(), "/tmp/New.mth") << "a copy keeps the document's path";
}

// The question about unsaved changes, like every box without an owner of its own, is asked over the
// window the person works in: the frame holding the focus, whether or not it is the main window.
TEST_F(DocumentViewTest, TheQuestionAboutUnsavedChangesIsAskedOverTheWindowThePersonWorksIn) {
    CWinApp application{"Frames"};
    CFrameWnd* frame = MakeFrame(RuntimeClassOf<CountingView>(), &document);
    ASSERT_NE(frame, nullptr);
    document.SetModifiedFlag();
    // The first round has no main window, the second has the frame as main window. The owner must
    // be the frame in both.
    for (CWnd* main : {static_cast<CWnd*>(nullptr), static_cast<CWnd*>(frame)}) {
        application.m_pMainWnd = main;
        // The answer has to be queued before the question appears. Cancel makes SaveModified
        // return FALSE and leaves the document modified, so the second round asks again.
        session.AnswerNextMessageBox(IDCANCEL);
        EXPECT_FALSE(document.SaveModified());
        ASSERT_NE(session.MessageBoxes().Last(), nullptr);
        EXPECT_EQ(session.MessageBoxes().Last()->owner, frame->GetSafeHwnd());
    }
    // Lets go of the frame before it is destroyed, so the application does not keep a pointer to a
    // window that is gone.
    application.m_pMainWnd = nullptr;
    frame->DestroyWindow();
}

class NumberFormView : public CFormView {
public:
    NumberFormView()
        : CFormView("FormTemplate") {}
    int number = 42;
    // One line serves both directions: the exchange object says whether the number goes to the
    // edit field or comes back from it.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, kFormEdit, number); }
};

TEST_F(DocumentViewTest, AFormViewMakesItsTemplatesControlsAndExchangesData) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    auto* form = new NumberFormView;
    ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame,
                             AFX_IDW_PANE_FIRST));
    EXPECT_THAT(form->GetCreationProblems(), IsEmpty());
    CWnd* edit = form->GetDlgItem(kFormEdit);
    ASSERT_NE(edit, nullptr);
    // There is no document here; the initial update is what copies 42 into the edit field.
    frame->InitialUpdateFrame(nullptr, TRUE);
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "42");

    edit->SetWindowText("17");
    // TRUE reads from the controls into the members, so the typed "17" becomes the number 17.
    EXPECT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(form->number, 17);
    frame->DestroyWindow();
}

TEST_F(DocumentViewTest, AFormViewOfAnUnknownTemplateIsNotCreated) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Form"));
    CFormView form("NoSuchTemplate");
    // The form lives on the stack, so it must not delete itself when its window goes.
    form.m_bAutoDelete = FALSE;
    EXPECT_FALSE(form.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
    frame->DestroyWindow();
}

} // namespace
