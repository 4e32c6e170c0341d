#pragma once
// One row of a table of the messages an action is expected to produce, in order: which watched
// window gets it, the message, and the parameters where the row gives them. An optional row may be
// missing from what was received.
//
//     const std::vector<ExpectedMessage> click = {
//         Expect("button", WM_LBUTTONDOWN),
//         Expect("button", WM_SETFOCUS).Optional(),
//         Expect("parent", WM_COMMAND).WithWParam(MAKEWPARAM(kId, BN_CLICKED)),
//         Expect("parent", WM_NOTIFY).WithNotification(kListId, LVN_ITEMCHANGED),
//     };

#include "platform/base/Types.h"

#include <optional>
#include <string>
#include <utility>

struct ExpectedMessage {
    std::string window;
    UINT message = 0;
    std::optional<WPARAM> wParam;
    std::optional<LPARAM> lParam;
    // WM_NOTIFY: the code its NMHDR carries.
    std::optional<UINT> notifyCode;
    bool optional = false;

    ExpectedMessage WithWParam(WPARAM value) const {
        ExpectedMessage row = *this;
        row.wParam = value;
        return row;
    }
    ExpectedMessage WithLParam(LPARAM value) const {
        ExpectedMessage row = *this;
        row.lParam = value;
        return row;
    }
    ExpectedMessage WithNotification(UINT id, UINT code) const {
        ExpectedMessage row = WithWParam(id);
        row.notifyCode = code;
        return row;
    }
    ExpectedMessage Optional() const {
        ExpectedMessage row = *this;
        row.optional = true;
        return row;
    }
};

inline ExpectedMessage Expect(std::string window, UINT message) {
    return ExpectedMessage{std::move(window), message, std::nullopt, std::nullopt, std::nullopt, false};
}
