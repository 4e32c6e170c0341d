#pragma once
// A class's message table: plain data, searched in order, then its base class's table; what the
// chain answers for a message number is remembered in the most derived class's table.
//
//     const MessageTable& CMyPage::GetThisMessageMap() {
//         static const MessageTable table{&CDialog::GetThisMessageMap(), {
//             OnCommand(IDC_DELETE, &CMyPage::OnDelete),
//             OnControl(BN_CLICKED, IDC_CHECK, &CMyPage::OnCheck),
//             OnNotify(LVN_ITEMCHANGED, IDC_TABLE, &CMyPage::OnItemChangedTable),
//             On<WM_LBUTTONDOWN>(&CMyPage::OnLButtonDown),
//             OnRegistered(WM_DONE_DRAG_DROP, &CMyPage::OnDoneDragDrop),
//         }};
//         return table;
//     }
// and in the class: static const MessageTable& GetThisMessageMap();
//                   const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

#include "platform/window/MessageEntry.h"
#include "platform/window/MessageTableCache.h"

#include <vector>

struct MessageTable {
    const MessageTable* base = nullptr;
    std::vector<MessageEntry> entries;
    // Filled by dispatch; a table is written as {base, entries}.
    MessageTableCache cache{};
};
