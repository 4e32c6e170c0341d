#pragma once
// A document made of data objects, each found by its data type name. It is saved to and opened from
// one file: with one data object the file holds exactly that object's stored text; with several, a
// container of the objects' texts by type name (DocumentFileFormat). Saving first saves the shown
// page of every property view of the document; a refused page refuses the save. Saving under a new
// name asks the file chooser, which the application (or a test) replaces. A failed save or open shows
// why in a message box, keeps the reason (GetLastError) and leaves the document as it was.

#include "host/framework/CGenericData.h"
#include "platform/frames/CDocument.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CGenericPrint;

class CGenericDoc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // Given the path offered (the document's own, or its title with the data's file extension), a
    // chooser answers the path to save under, or nothing when the person cancelled.
    using FileChooser = std::function<std::optional<CString>(const CString& offeredPath)>;
    // Replaces the process's chooser and answers the previous one. Without one, choosing cancels.
    static FileChooser SetFileChooser(FileChooser chooser);

    // A witness of the document's saves is given each new text once it is written beside the old file,
    // and the step that puts it in place. It takes that step or refuses; FALSE fails the save with its
    // reason, and the old file stays as it was unless the step succeeded.
    using PutInPlace = std::function<BOOL(CString& reason)>;
    using SaveWitness = std::function<BOOL(const CString& path, const std::string& text,
                                           const PutInPlace& putInPlace, CString& reason)>;
    void SetSaveWitness(SaveWitness witness) { m_saveWitness = std::move(witness); }

    CGenericDoc();
    ~CGenericDoc() override;

    // Takes the object. FALSE (and the object deleted) for null or a type name already held.
    BOOL AddData(CGenericData* data);
    // By type name (exact), or null.
    CGenericData* GetData(const CString& dataTypeName) const;
    CGenericData* GetData(int index) const;
    int GetDataCount() const { return static_cast<int>(m_data.size()); }

    // Nonzero when every data object is valid. `object`, when it is one of the document's data
    // objects, limits the check to it; `hint` is the caller's and not used.
    BOOL ValidateAllData(LPARAM hint = 0, CObject* object = nullptr);
    void PrintAllData(CGenericPrint* printer);

    // Saves under a path the chooser gives, which becomes the document's path.
    BOOL DoFileSaveAs() { return DoSave(nullptr); }

    // Saves one change of a data object alone: `change` is made to the data as the document's file
    // holds it, which goes back through the same write (and witness) as a save, and then to the
    // document's own data. Whatever else differs between the document and its file stays so. What the
    // shown pages hold goes into the document's data first, as when a page is left, so that the views
    // reload without losing it; a view whose page refuses its entry keeps it and is not reloaded.
    // FALSE, with the reason kept and nothing shown, when the document has no file or no such data,
    // the file cannot be read or written, or `change` refuses; the document is then as it was.
    using DataChange = std::function<BOOL(CGenericData& data)>;
    BOOL SaveDataChange(const CString& dataTypeName, const DataChange& change);

    BOOL OnSaveDocument(LPCTSTR path) override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    BOOL DoPromptFileName(CString& path) override;

    // The shown page of every property view of the document into the document (what was typed and
    // not saved yet); FALSE when a page refused a value, its message shown and its control focused.
    BOOL SaveShownPages();
    // What the shown pages hold counts as a change too: it is taken in first, and a page that
    // refuses its entry counts as changed (saving then shows the refusal again and fails).
    BOOL SaveModified() override;

    // Why the last save or open failed; empty after a success.
    const CString& GetLastError() const { return m_strLastError; }

    // The text shown when a save or an open fails.
    static CString SaveFailureText(const CString& path, const CString& reason);
    static CString OpenFailureText(const CString& path, const CString& reason);

private:
    using DataObjects = std::vector<std::unique_ptr<CGenericData>>;

    // The views whose shown page went into the document's data.
    std::vector<CView*> TakeInShownPages();
    // The file's text for `objects`, or FALSE with the reason.
    static BOOL StoredText(const DataObjects& objects, const CString& path, std::string& text,
                           CString& reason);
    // Fresh objects like the document's, read from the file; FALSE with the reason.
    BOOL ReadDataFile(const CString& path, DataObjects& loaded, CString& reason) const;
    BOOL WriteDocumentFile(const CString& path, const std::string& text, CString& reason) const;
    // The document's file with `change` made to its data of that type, written as a save writes.
    BOOL WriteChangedFile(const CString& dataTypeName, const DataChange& change, CString& reason) const;
    BOOL Refuse(const CString& reason);
    BOOL Fail(const CString& message, const CString& reason);
    CString OfferedPath() const;

    DataObjects m_data;
    CString m_strLastError;
    SaveWitness m_saveWitness;
};
