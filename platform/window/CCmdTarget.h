#pragma once
// An object that takes messages and commands through its message table.

#include "platform/base/CObject.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/MessageTable.h"

class CCmdTarget;

// Asks OnCmdMsg whether a handler exists without calling it; filled with who would take it.
struct CommandHandlerQuery {
    CCmdTarget* target = nullptr;
    const MessageEntry* entry = nullptr;
};

class CCmdTarget : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static const MessageTable& GetThisMessageMap();
    virtual const MessageTable& GetMessageMap() const { return GetThisMessageMap(); }

    // The first entry of this object's table chain that takes the message, or nullptr.
    const MessageEntry* FindMessageEntry(const Message& message) const {
        return FindMessageEntryIn(GetMessageMap(), message);
    }
    // Calls that entry; FALSE when no entry takes the message.
    BOOL DispatchToMessageTable(const Message& message, LRESULT* result) {
        return InvokeEntry(FindMessageEntry(message), message, result);
    }

    // A command (code CN_COMMAND or a control notification code) or a command-UI request
    // (CN_UPDATE_COMMAND_UI, with the CCmdUI as `extra`). With a query, only reports whether a
    // handler exists. Frames override it to route commands on to views, documents and others.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, CommandHandlerQuery* query);

    // The message a routed command is delivered as to the tables.
    static Message CommandMessage(UINT id, int code, void* extra);

    // The entry makers of MessageEntries.h under the names a window's OnCommand and OnNotify
    // members would otherwise hide inside class scope (CWnd brings both into view; a class that
    // overrides OnCommand or OnNotify adds `using CWnd::OnCommand;` or `using CWnd::OnNotify;`).
    template <class C> static MessageEntry OnCommand(UINT id, void (C::*handler)()) {
        return ::OnCommand(id, handler);
    }
    template <class C>
    static MessageEntry OnNotify(UINT code, UINT id, void (C::*handler)(NMHDR*, LRESULT*)) {
        return ::OnNotify(code, id, handler);
    }

protected:
    // The first entry of `table`'s chain that takes the message, or nullptr.
    static const MessageEntry* FindMessageEntryIn(const MessageTable& table, const Message& message) {
        return table.cache.Find(table, message);
    }
    // Calls `entry` (FALSE when there is none).
    BOOL InvokeEntry(const MessageEntry* entry, const Message& message, LRESULT* result) {
        if (entry == nullptr)
            return FALSE;
        const LRESULT value = entry->Invoke(*this, message);
        if (result != nullptr)
            *result = value;
        return TRUE;
    }
};
