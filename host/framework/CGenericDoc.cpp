/*
 * Holds a document's data objects and moves them as a whole to and from one file. Saving takes in
 * the property pages on show, turns the objects into text and writes it. Opening reads into fresh
 * objects, which replace the document's own once all of them have loaded, so a failure on the way
 * loses nothing. The objects in m_data decide which parts a file must hold, so they have to be
 * added before a file is opened. The helpers pass a reason upwards, and Refuse or Fail records it
 * as the last error.
 */
#include "host/framework/CGenericDoc.h"

#include "host/framework/CGenericPropertyView.h"
#include "host/framework/DocumentFileFormat.h"
#include "platform/window/MessageBox.h"

#include <algorithm>

namespace {

// One chooser serves all documents; it starts empty, and DoPromptFileName then answers FALSE.
CGenericDoc::FileChooser& Chooser() {
    static CGenericDoc::FileChooser chooser;
    return chooser;
}

// A dot in a folder name does not count: in "runs.v2/plate" the dot is at 4 and the separator at
// 7, so there is no extension. After a separator, neither does a dot that opens the name.
bool HasExtension(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart + 1);
}

// A fresh object of the same class, to load into without touching the document's own.
std::unique_ptr<CGenericData> FreshCopyOf(const CGenericData& data) {
    // Creation goes through the runtime class, so a data class must be creatable that way or
    // ReadDataFile fails. An object that is not CGenericData is deleted here and null returned.
    CObject* made = data.GetRuntimeClass()->CreateObject();
    auto* fresh = DynamicDowncast<CGenericData>(made);
    if (fresh == nullptr)
        delete made;
    return std::unique_ptr<CGenericData>(fresh);
}

} // namespace

const CRuntimeClass CGenericDoc::runtimeClass = RuntimeClassFor<CGenericDoc, CDocument>("CGenericDoc");

const MessageTable& CGenericDoc::GetThisMessageMap() {
    static const MessageTable table{&CDocument::GetThisMessageMap(), {}};
    return table;
}

// Hands back the previous chooser, so a caller can restore it later.
CGenericDoc::FileChooser CGenericDoc::SetFileChooser(FileChooser chooser) {
    return std::exchange(Chooser(), std::move(chooser));
}

CGenericDoc::CGenericDoc() = default;

CGenericDoc::~CGenericDoc() = default;

BOOL CGenericDoc::AddData(CGenericData* data) {
    // Ownership is taken before the checks: an object refused for a duplicate name is deleted, and
    // the caller must not use it after FALSE.
    std::unique_ptr<CGenericData> owned(data);
    if (data == nullptr || GetData(data->GetDataTypeName()) != nullptr)
        return FALSE;
    m_data.push_back(std::move(owned));
    return TRUE;
}

CGenericData* CGenericDoc::GetData(const CString& dataTypeName) const {
    const auto found = std::ranges::find_if(
        m_data, [&](const auto& data) { return data->GetDataTypeName() == dataTypeName; });
    return found == m_data.end() ? nullptr : found->get();
}

CGenericData* CGenericDoc::GetData(int index) const {
    if (index < 0 || index >= GetDataCount())
        return nullptr;
    return m_data[static_cast<std::size_t>(index)].get();
}

BOOL CGenericDoc::ValidateAllData(LPARAM, CObject* object) {
    // An object that is null or not in this document sets no limit, so all the data is validated.
    const bool limited = std::ranges::any_of(m_data, [&](const auto& data) { return data.get() == object; });
    BOOL valid = TRUE;
    for (const auto& data : m_data) {
        if (limited && data.get() != object)
            continue;
        if (!data->Validate())
            valid = FALSE;
    }
    return valid;
}

void CGenericDoc::PrintAllData(CGenericPrint* printer) {
    for (const auto& data : m_data)
        data->Print(printer);
}

BOOL CGenericDoc::OnSaveDocument(LPCTSTR path) {
    const CString target = path;
    // Edits still on a page must reach the data before it is turned into text. A page that refuses
    // ends the save before the file is touched.
    if (!SaveShownPages())
        return FALSE;
    std::string text;
    CString reason;
    if (!StoredText(m_data, target, text, reason) || !WriteDocumentFile(target, text, reason))
        return Fail(SaveFailureText(target, reason), reason);
    m_strLastError.Empty();
    return CDocument::OnSaveDocument(path);
}

BOOL CGenericDoc::OnOpenDocument(LPCTSTR path) {
    const CString source = path;
    DataObjects loaded;
    CString reason;
    if (!ReadDataFile(source, loaded, reason))
        return Fail(OpenFailureText(source, reason), reason);
    // The old objects are destroyed here, so pointers got earlier from GetData no longer hold. The
    // views are updated last, when data, path and modified flag already agree.
    m_data = std::move(loaded);
    m_strLastError.Empty();
    SetPathName(path);
    SetModifiedFlag(FALSE);
    UpdateAllViews(nullptr);
    return TRUE;
}

// Runs the change twice: first on a copy read from the file, then, once that is written, on the
// document's own object. The file thus gains this change alone, and other unsaved edits stay
// unsaved. The change must therefore give the same effect on each run.
BOOL CGenericDoc::SaveDataChange(const CString& dataTypeName, const DataChange& change) {
    CGenericData* own = GetData(dataTypeName);
    if (own == nullptr)
        return Refuse(CString("the document holds no \"" + dataTypeName.GetStdString() + "\" data"));
    CString reason;
    if (!WriteChangedFile(dataTypeName, change, reason))
        return Refuse(reason);
    // Pages are taken in before the change, or their older values could later overwrite it. A view
    // whose page refuses is left out of the reload, which keeps what was typed there.
    const std::vector<CView*> reloading = TakeInShownPages();
    change(*own);
    for (CView* view : reloading)
        view->OnUpdate(nullptr, 0, nullptr);
    m_strLastError.Empty();
    return TRUE;
}

BOOL CGenericDoc::WriteChangedFile(const CString& dataTypeName, const DataChange& change,
                                   CString& reason) const {
    if (m_strPathName.IsEmpty()) {
        reason = "the document has no file";
        return FALSE;
    }
    DataObjects stored;
    if (!ReadDataFile(m_strPathName, stored, reason))
        return FALSE;
    const auto changed = std::ranges::find_if(
        stored, [&](const auto& data) { return data->GetDataTypeName() == dataTypeName; });
    if (changed == stored.end() || !change(**changed)) {
        reason = "the change was refused";
        return FALSE;
    }
    std::string text;
    return StoredText(stored, m_strPathName, text, reason) && WriteDocumentFile(m_strPathName, text, reason);
}

BOOL CGenericDoc::DoPromptFileName(CString& path) {
    if (!Chooser())
        return FALSE;
    std::optional<CString> chosen = Chooser()(OfferedPath());
    if (!chosen || chosen->IsEmpty())
        return FALSE;
    path = *chosen;
    const CGenericData* first = GetData(0);
    // With ".dat" as the first object's extension, a chosen "run" becomes "run.dat", while
    // "run.txt" stays as it is.
    if (first != nullptr && !first->GetFileExtension().IsEmpty() && !HasExtension(path.GetStdString()))
        path += first->GetFileExtension();
    return TRUE;
}

CString CGenericDoc::SaveFailureText(const CString& path, const CString& reason) {
    return CString("The document could not be saved as \"" + path.GetStdString() +
                   "\": " + reason.GetStdString());
}

CString CGenericDoc::OpenFailureText(const CString& path, const CString& reason) {
    return CString("The document \"" + path.GetStdString() +
                   "\" could not be opened: " + reason.GetStdString());
}

BOOL CGenericDoc::WriteDocumentFile(const CString& path, const std::string& text, CString& reason) const {
    if (!m_saveWitness)
        return CArchiveS::WriteFileAtomically(path, text, reason);
    const std::unique_ptr<AtomicFileWriter::Prepared> prepared =
        CArchiveS::PrepareFileAtomically(path, text, reason);
    if (prepared == nullptr)
        return FALSE;
    // The witness decides when the prepared file replaces the old one by calling this. It refers
    // to a local variable, so it must not be kept beyond the witness call.
    const PutInPlace putInPlace = [&prepared](CString& why) {
        std::string error;
        if (prepared->Commit(error))
            return TRUE;
        why = CString(error);
        return FALSE;
    };
    return m_saveWitness(path, text, putInPlace, reason);
}

BOOL CGenericDoc::SaveShownPages() {
    for (CView* view : GetViews()) {
        auto* propertyView = DynamicDowncast<CGenericPropertyView>(view);
        if (propertyView != nullptr && !propertyView->SaveCurrentPage())
            return FALSE;
    }
    return TRUE;
}

BOOL CGenericDoc::SaveModified() {
    // The pages come first because taking them in may modify the document. If one refuses, the
    // user is asked even when the document counts as unmodified.
    const BOOL pagesTaken = SaveShownPages();
    return (pagesTaken && !IsModified()) || AskToSaveChanges();
}

std::vector<CView*> CGenericDoc::TakeInShownPages() {
    std::vector<CView*> taken;
    for (CView* view : GetViews()) {
        auto* propertyView = DynamicDowncast<CGenericPropertyView>(view);
        // Views without property pages have nothing to take in and are always included in the
        // reload.
        if (propertyView == nullptr || propertyView->SaveCurrentPage())
            taken.push_back(view);
    }
    return taken;
}

BOOL CGenericDoc::StoredText(const DataObjects& objects, const CString& path, std::string& text,
                             CString& reason) {
    DocumentFileFormat::Parts parts;
    for (const auto& data : objects) {
        // Each object gets its own archive, so its text and error stay apart from the others'.
        CArchiveS archive(CArchiveS::store, path);
        data->Serialize(archive);
        if (!archive.LastError().IsEmpty()) {
            reason = archive.LastError();
            return FALSE;
        }
        parts.emplace_back(data->GetDataTypeName().GetStdString(), archive.GetText());
    }
    // A lone object's text is the whole file, with no part names around it. ReadDataFile tells the
    // two layouts apart by the number of objects, so both places must change together.
    text = parts.size() == 1 ? parts.front().second : DocumentFileFormat::Write(parts);
    return TRUE;
}

BOOL CGenericDoc::ReadDataFile(const CString& path, DataObjects& loaded, CString& reason) const {
    CArchiveS file(CArchiveS::load, path);
    if (!file.ReadFromFile()) {
        reason = file.LastError();
        return FALSE;
    }
    DocumentFileFormat::Parts parts;
    if (m_data.size() == 1)
        parts.emplace_back(m_data.front()->GetDataTypeName().GetStdString(), file.GetText());
    else if (!DocumentFileFormat::Read(file.GetText(), parts, reason))
        return FALSE;
    // Goes by the document's objects, not the file's parts: the loaded list keeps the document's
    // order, a part with an unknown name is ignored, and a missing one fails the read.
    for (const auto& data : m_data) {
        const auto part = std::ranges::find_if(
            parts, [&](const auto& p) { return p.first == data->GetDataTypeName().GetStdString(); });
        if (part == parts.end()) {
            reason = CString("it holds no \"" + data->GetDataTypeName().GetStdString() + "\" data");
            return FALSE;
        }
        std::unique_ptr<CGenericData> fresh = FreshCopyOf(*data);
        if (fresh == nullptr) {
            reason = CString("the \"" + data->GetDataTypeName().GetStdString() + "\" data cannot be made");
            return FALSE;
        }
        CArchiveS archive(CArchiveS::load, path);
        archive.SetText(part->second);
        fresh->Serialize(archive);
        if (!archive.LastError().IsEmpty()) {
            reason = archive.LastError();
            return FALSE;
        }
        loaded.push_back(std::move(fresh));
    }
    return TRUE;
}

BOOL CGenericDoc::Fail(const CString& message, const CString& reason) {
    // The bare reason is recorded before the message box opens; the user sees the longer message.
    Refuse(reason);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CGenericDoc::Refuse(const CString& reason) {
    m_strLastError = reason;
    return FALSE;
}

CString CGenericDoc::OfferedPath() const {
    // A document with a file offers that path. Otherwise the title is used, so "Plate" with the
    // extension ".dat" is offered as "Plate.dat".
    if (!m_strPathName.IsEmpty())
        return m_strPathName;
    const CGenericData* first = GetData(0);
    CString offered = m_strTitle.IsEmpty() ? CString("Untitled") : m_strTitle;
    if (first != nullptr && !HasExtension(offered.GetStdString()))
        offered += first->GetFileExtension();
    return offered;
}
