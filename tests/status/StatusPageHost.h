#pragma once
// A window that holds status pages as the status view does: it makes a page from its template, shows
// it, refreshes it the way the view does and reads back what its owner-drawn fields painted.

#include "host/framework/CGenericPropertyPage.h"
#include "platform/testing/TestSession.h"
#include "status/CCorvanMirelStatus.h"

#include <string>
#include <vector>

class StatusPageHost : public CWnd {
public:
    explicit StatusPageHost(TestSession& session);

    // The page's window inside the host, shown and painted; FALSE when it could not be made.
    BOOL Open(CGenericPropertyPage& page);

    // UpdateFromStatus(record, 1), then the exchange towards the controls, then the repaints.
    template <class Page> BOOL Refresh(Page& page, CCorvanMirelStatus record) {
        page.UpdateFromStatus(record, 1);
        const BOOL exchanged = page.UpdateData(FALSE);
        m_session.DispatchPending();
        return exchanged;
    }

    // The texts control `id` of `page` painted last, in order; {"<no control>"} when it has none.
    static std::vector<std::string> Painted(const CWnd& page, UINT id);

private:
    TestSession& m_session;
};
