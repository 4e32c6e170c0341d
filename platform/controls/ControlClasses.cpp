#include "platform/controls/ControlClasses.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/HeaderControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/ListViewControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/controls/TabControl.h"
#include "platform/window/CWindowSession.h"

#include <functional>

namespace {

struct ControlClass {
    const char* name;
    UINT style;
    UINT cursor;
    std::function<CWnd*()> createObject;
};

// Wraps the constructor in a function without arguments, so that one table can hold makers of
// unrelated behaviours. A call creates a new object and returns it through its CWnd base.
template <class Behaviour> std::function<CWnd*()> MakerOf() {
    return [] { return new Behaviour(); };
}

const ControlClass kControlClasses[] = {
    {WC_STATIC, CS_DBLCLKS, IDC_ARROW, MakerOf<StaticControl>()},
    {WC_BUTTON, CS_DBLCLKS, IDC_ARROW, MakerOf<ButtonControl>()},
    {WC_EDIT, CS_DBLCLKS, IDC_IBEAM, MakerOf<EditControl>()},
    {WC_COMBOBOX, CS_DBLCLKS, IDC_ARROW, MakerOf<ComboBoxControl>()},
    {WC_LISTBOX, CS_DBLCLKS, IDC_ARROW, MakerOf<ListBoxControl>()},
    {WC_LISTVIEW, CS_DBLCLKS, IDC_ARROW, MakerOf<ListViewControl>()},
    {WC_HEADER, CS_DBLCLKS, IDC_ARROW, MakerOf<HeaderControl>()},
    {WC_TABCONTROL, CS_DBLCLKS, IDC_ARROW, MakerOf<TabControl>()},
};

} // namespace

void ControlClasses::Register() {
    CWindowSession& session = CWindowSession::Current();
    for (const ControlClass& control : kControlClasses) {
        if (session.Classes().Find(control.name) != nullptr)
            continue;
        WNDCLASS windowClass;
        windowClass.style = control.style;
        windowClass.className = control.name;
        windowClass.cursor = session.Input().LoadCursor(nullptr, control.cursor);
        windowClass.createObject = control.createObject;
        session.Classes().Register(windowClass);
    }
}
