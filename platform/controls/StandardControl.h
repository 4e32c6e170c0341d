#pragma once
// The behaviour object of a standard control's window class, derived from the control's wrapper
// (ButtonControl is a CButton, ...), so the object a control window hands out is always of its
// wrapper's class. It holds the control's state and reacts to messages and input; wrappers
// attached later reach it only through messages. The presentation may read a control's state
// with ControlBehaviour<T>(hwnd).

#include "platform/controls/ControlAspect.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <cstring>
#include <string>

// The behaviour object of kind T that the window owns, or nullptr.
template <class T> T* ControlBehaviour(HWND hwnd) {
    const WindowRecord* record = CWindowSession::Current().Windows().Find(hwnd);
    return record != nullptr ? dynamic_cast<T*>(record->classObject.get()) : nullptr;
}

template <class Wrapper> class StandardControl : public Wrapper {
public:
    template <class T> static T* Of(HWND hwnd) { return ControlBehaviour<T>(hwnd); }

protected:
    UINT ControlId() const { return static_cast<UINT>(::GetDlgCtrlID(this->m_hWnd)); }
    HWND ParentWindow() const { return ::GetParent(this->m_hWnd); }
    bool HasStyle(DWORD bits) const { return (this->GetStyle() & bits) == bits; }

    // WM_COMMAND with the control's id and `code` to the parent.
    void NotifyParent(UINT code) const {
        ::SendMessage(ParentWindow(), WM_COMMAND,
                      MAKEWPARAM(static_cast<WORD>(ControlId()), static_cast<WORD>(code)),
                      reinterpret_cast<LPARAM>(this->m_hWnd));
    }
    // WM_NOTIFY to the parent; fills the header's sender fields and answers the parent's result.
    LRESULT SendNotify(NMHDR& header, UINT code) const {
        header.hwndFrom = this->m_hWnd;
        header.idFrom = ControlId();
        header.code = code;
        return ::SendMessage(ParentWindow(), WM_NOTIFY, ControlId(), reinterpret_cast<LPARAM>(&header));
    }
    void NotifyObservers(ControlAspect aspect) const {
        CWindowSession::Current().Observers().NotifyStateChanged(this->m_hWnd, AspectCode(aspect));
    }

    // The window's own text, kept by the default handling.
    std::string OwnText() const {
        const WindowRecord* record = CWindowSession::Current().Windows().Find(this->m_hWnd);
        return record != nullptr ? record->text : std::string();
    }
    void SetOwnText(const std::string& text) {
        CWindowSession::Current().DefaultProcedure().Handle(this->m_hWnd, WM_SETTEXT, 0,
                                                            reinterpret_cast<LPARAM>(text.c_str()));
    }

    // The classic text copy: at most size - 1 characters and a terminator; answers the length
    // copied. A null buffer copies nothing.
    static LRESULT CopyText(const std::string& text, LPTSTR buffer, std::size_t size) {
        if (buffer == nullptr || size == 0)
            return 0;
        const std::size_t count = std::min(text.size(), size - 1);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    static std::string TextOf(LPARAM text) {
        return text != 0 ? std::string(reinterpret_cast<LPCTSTR>(text)) : std::string();
    }
    static int IndexOf(WPARAM value) { return static_cast<int>(static_cast<INT_PTR>(value)); }
};
