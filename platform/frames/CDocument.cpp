/*
 * Holds a document's title, path and modified state, and keeps its list of views in step with each
 * view's pointer back to it. Closing goes from SaveModified through the question to DoFileSave and
 * DoSave, which calls OnSaveDocument. A FALSE from any of these steps travels back up, telling the
 * caller not to go on.
 */
#include "platform/frames/CDocument.h"

#include "platform/frames/CView.h"
#include "platform/window/MessageBox.h"

#include <algorithm>

const CRuntimeClass CDocument::runtimeClass = RuntimeClassFor<CDocument, CCmdTarget>("CDocument");

const MessageTable& CDocument::GetThisMessageMap() {
    static const MessageTable table{&CCmdTarget::GetThisMessageMap(), {}};
    return table;
}

// The views are not deleted here, only detached, so none keeps a pointer to a destroyed document.
CDocument::~CDocument() {
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR title) {
    m_strTitle = title;
}

void CDocument::SetPathName(LPCTSTR path, BOOL) {
    m_strPathName = path;
    const std::string& full = m_strPathName.GetStdString();
    // "docs/a.txt" gives the title "a.txt"; a path without a separator is the title itself.
    const std::size_t folderEnd = full.find_last_of("/\\");
    SetTitle(CString(folderEnd == std::string::npos ? full : full.substr(folderEnd + 1)));
}

void CDocument::AddView(CView* view) {
    if (view == nullptr || std::ranges::find(m_views, view) != m_views.end())
        return;
    // Leaving the old document first keeps a view in one list at a time; RemoveView clears the
    // pointer, so it must run before the new one is set.
    if (view->m_pDocument != nullptr)
        view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
    if (std::erase(m_views, view) == 0)
        return;
    view->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    // A view may leave the document while it updates.
    const std::vector<CView*> views = m_views;
    for (CView* view : views) {
        // The second search skips views that left during the loop, whose pointers may no longer be
        // valid. Views added meanwhile are not updated, and a null sender excludes none.
        if (view != sender && std::ranges::find(m_views, view) != m_views.end())
            view->OnUpdate(sender, hint, hintObject);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path) {
    DeleteContents();
    SetPathName(path);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace) {
    CString target = path;
    if (target.IsEmpty() && !DoPromptFileName(target))
        return FALSE;
    // Also catches a prompt that answered TRUE but left the name empty.
    if (target.IsEmpty() || !OnSaveDocument(target))
        return FALSE;
    // The path changes only after a successful save; without `replace` the document keeps its old
    // path and title.
    if (replace)
        SetPathName(target);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString());
}

BOOL CDocument::DoPromptFileName(CString&) {
    return FALSE;
}

BOOL CDocument::SaveModified() {
    return !IsModified() || AskToSaveChanges();
}

CString CDocument::SaveChangesQuestion(const CString& title) {
    return CString("Save changes to " + (title.IsEmpty() ? std::string("Untitled") : title.GetStdString()) +
                   "?");
}

BOOL CDocument::AskToSaveChanges() {
    // Yes passes on the result of the save, so a failed save also stops the caller. No lets it go
    // on with the modified flag still set.
    switch (AfxMessageBox(SaveChangesQuestion(m_strTitle), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}
