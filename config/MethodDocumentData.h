#pragma once
// The method document's data as the configuration's dialogs reach it: found in a host document by
// its data type name, it holds the LC method. The editor's document data is what implements it; the
// dialogs stay below the editor.

class CorvanMirelMethod;

class MethodDocumentData {
public:
    static constexpr const char* dataTypeName = "CorvanMirelViewsData";
    // The instrument whose method file naming the documents follow.
    static constexpr const char* instrumentName = "CorvanMirel";

    // Never null; the data keeps ownership.
    virtual CorvanMirelMethod* GetMethod() = 0;

protected:
    ~MethodDocumentData() = default;
};
