/*
 * Supplies the empty root message table and turns a command into a WM_COMMAND message, so that
 * commands are looked up in the same tables as window messages. With a query, OnCmdMsg fills in
 * the target and entry and calls no handler.
 */
#include "platform/window/CCmdTarget.h"

const CRuntimeClass CCmdTarget::runtimeClass = RuntimeClassFor<CCmdTarget, CObject>("CCmdTarget");

const MessageTable& CCmdTarget::GetThisMessageMap() {
    static const MessageTable table{nullptr, {}};
    return table;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, CommandHandlerQuery* query) {
    const Message message = CommandMessage(id, code, extra);
    if (query != nullptr) {
        const MessageEntry* entry = FindMessageEntry(message);
        if (entry == nullptr)
            return FALSE;
        query->target = this;
        query->entry = entry;
        return TRUE;
    }
    return DispatchToMessageTable(message, nullptr);
}

Message CCmdTarget::CommandMessage(UINT id, int code, void* extra) {
    Message message;
    message.message = WM_COMMAND;
    message.wParam = MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
    message.extra = extra;
    return message;
}
