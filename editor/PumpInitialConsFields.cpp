/*
 * Exchanges a page's working copy with the method's pump part, loading it whole but saving just
 * the listed fields. The page's own exchange override calls in here, the base exchange runs first,
 * and its result is returned whether or not a pump part was found.
 */
#include "editor/PumpInitialConsFields.h"

#include "editor/CCorvanMirelViewsData.h"
#include "host/framework/CGenericPropertyPage.h"

namespace {

// Null either when the page's data is of another class or when the method's pointer is null; the
// caller treats both alike.
PumpInitialCons* MethodPart(const CGenericPropertyPage& page) {
    auto* data = DynamicDowncast<CCorvanMirelViewsData>(page.m_pDocData);
    return data != nullptr ? data->GetMethod()->pumpInitialCons : nullptr;
}

} // namespace

PumpInitialConsFields::PumpInitialConsFields(std::initializer_list<Field> fields)
    : m_fields(fields) {}

BOOL PumpInitialConsFields::DoDocDataExchange(CGenericPropertyPage& page, PumpInitialCons& workingCopy,
                                              BOOL toDocument) const {
    // The qualified call avoids virtual dispatch; a plain call would re-enter the page's override
    // and recurse.
    const BOOL exchanged = page.CGenericPropertyPage::DoDocDataExchange(toDocument);
    PumpInitialCons* part = MethodPart(page);
    if (part == nullptr)
        return exchanged;
    if (!toDocument)
        workingCopy = *part;
    else if (CopyInto(workingCopy, *part))
        page.SetModifiedFlag(TRUE);
    return exchanged;
}

bool PumpInitialConsFields::CopyInto(const PumpInitialCons& from, PumpInitialCons& to) const {
    bool changed = false;
    for (const Field& field : m_fields) {
        // The lambda is instantiated for each member pointer type in Field, so every such type
        // needs != and assignment. A field listed twice is harmless, as the second pass finds it
        // equal.
        std::visit(
            [&](auto member) {
                if (to.*member != from.*member) {
                    to.*member = from.*member;
                    changed = true;
                }
            },
            field);
    }
    return changed;
}
