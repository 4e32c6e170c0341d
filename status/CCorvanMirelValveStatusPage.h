#pragma once
// The status view's second page: where the solvent select, stream select, vent and injection valves
// stand, each as a picture and a position word drawn in an owner-drawn field.
//
// With the micro dumper fitted (GetMicroDumperConfig nonzero when the dialog is initialised) the page
// also shows the divert valve in a fifth row, field 1018: "MS" when the record's `divertValve` is 1,
// "Waste" otherwise. That field carries the valve that sends the column's flow to the mass
// spectrometer or to waste, which is what the micro dumper switches. Without the micro dumper the row
// is removed and the page has exactly its four rows.

#include "host/framework/CGenericPropertyPage.h"
#include "status/CCorvanMirelStatus.h"
#include "status/StatusFieldSet.h"

#include <array>
#include <memory>

class CBitmapStatic;

class CCorvanMirelValveStatusPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The page on "CorvanMirel_ValveStatusPage".
    CCorvanMirelValveStatusPage();
    explicit CCorvanMirelValveStatusPage(const char* templateName);
    ~CCorvanMirelValveStatusPage() override;

    // Direction 0 gives the page's copy back in `record`; any other takes `record` and turns its valve
    // positions into words. Always 1.
    int UpdateFromStatus(CCorvanMirelStatus& record, int direction);

    BOOL OnInitDialog() override;

protected:
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem);

private:
    static constexpr std::size_t PictureCount = 4;

    // The word field `controlId` shows, or nullptr for a control that is not a value field.
    const CString* TextOf(int controlId) const;
    void CreatePictures();
    // Shows the divert valve's row with the micro dumper, removes it without.
    void ArrangeDivertRow();
    // `word` into `shown`, and field `fieldId` repainted when that changes it.
    void ShowWord(CString& shown, const char* word, UINT fieldId);

    CCorvanMirelStatus m_status;
    CString m_strInjectionValve = "Position One";
    CString m_strSolventSelectValve = "Position Two";
    CString m_strStreamSelectValve = "Position Two";
    CString m_strVentValve = "Position One";
    CString m_strDivertValve = "Not Installed";
    BOOL m_bDivertValveShown = FALSE;
    std::array<std::unique_ptr<CBitmapStatic>, PictureCount> m_pictures;
    // The value fields, each repainted when its word changes.
    static StatusFieldSet ValueFields();
    StatusFieldSet m_valueFields = ValueFields();
};
