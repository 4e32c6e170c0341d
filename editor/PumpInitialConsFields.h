#pragma once
// The fields of the method's pump part (PumpInitialCons) that one page edits. Several pages keep a
// whole working copy of that part (initial conditions, initial events, method type, chart outputs),
// but each writes back only its own fields: a page loaded before another page saved can then never
// put its stale copy of that page's fields over the newer edits, and it marks the document modified
// only when one of its own fields changed.
//
//     static const PumpInitialConsFields chartFields{&PumpInitialCons::chartOutput1,
//                                                    &PumpInitialCons::chartOutput2};
//
//     BOOL CChartPage::DoDocDataExchange(BOOL toDocument) {
//         return chartFields.DoDocDataExchange(*this, m_initialCons, toDocument);
//     }

#include "host/method/PumpInitialCons.h"

#include <initializer_list>
#include <variant>
#include <vector>

class CGenericPropertyPage;

class PumpInitialConsFields {
public:
    // BOOL flags are ints.
    using Field = std::variant<float PumpInitialCons::*, int PumpInitialCons::*,
                               ActionType PumpInitialCons::*, CString PumpInitialCons::*>;

    PumpInitialConsFields(std::initializer_list<Field> fields);

    // The page's DoDocDataExchange: first the base page's, then with the page's method document
    // data: 0 copies the whole part into `workingCopy`; nonzero writes the own fields of
    // `workingCopy` into the method and marks the document modified when one of them differed.
    // Answers the base's result.
    BOOL DoDocDataExchange(CGenericPropertyPage& page, PumpInitialCons& workingCopy, BOOL toDocument) const;

    // Copies the own fields of `from` into `to`; true when any of them differed.
    bool CopyInto(const PumpInitialCons& from, PumpInitialCons& to) const;

private:
    std::vector<Field> m_fields;
};
