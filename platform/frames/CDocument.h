#pragma once
// A document: the data its views show, with a title, a file path and a modified flag, and a command
// table of its own (commands reach it after its active view). Saving and opening are the derived
// document's: the base only keeps the path, the title and the flag right.

#include "platform/base/CString.h"
#include "platform/window/CCmdTarget.h"

#include <vector>

class CView;

class CDocument : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CDocument() = default;
    // The views stay, without a document.
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    // Also makes the file's name (without its folder) the title.
    virtual void SetPathName(LPCTSTR path, BOOL addToRecentFiles = TRUE);

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    // Views. A view is added once; removing one that is not there does nothing.
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    // Life cycle. The base of each empties or keeps the state; derived documents read and write.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR path);
    virtual BOOL OnSaveDocument(LPCTSTR path);
    virtual void DeleteContents() {}
    // Saves under `path`, or under a name asked for with DoPromptFileName when `path` is null or
    // empty; with `replace` the document takes the new path. FALSE when not saved.
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    // Saves to the document's own path, asking for one when it has none.
    virtual BOOL DoFileSave();
    // Asks for a file name to save under; the base has no one to ask and answers FALSE.
    virtual BOOL DoPromptFileName(CString& path);
    virtual void OnChangedViewList() {}
    // Before the document is closed or replaced: a modified document asks whether to save it
    // (SaveChangesQuestion, Yes / No / Cancel). TRUE when it may go: unmodified, saved, or not to be
    // saved; FALSE on Cancel or a failed save, the document as it was.
    virtual BOOL SaveModified();
    static CString SaveChangesQuestion(const CString& title);

protected:
    // The question of SaveModified and its answer carried out.
    BOOL AskToSaveChanges();

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;

private:
    std::vector<CView*> m_views;
};
