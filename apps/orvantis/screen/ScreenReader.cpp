/*
 * Reads controls through the window records and the behaviour objects behind their handles.
 * ShownText, ShownNumber and LampState each begin with FindControl, and ShownNumber parses what
 * ShownText returns. A missing control gives an empty value or -1 rather than an error.
 */
#include "apps/orvantis/screen/ScreenReader.h"

#include "host/controls/ExtendedStaticTextControl.h"
#include "host/controls/IndicatorLampControl.h"
#include "platform/controls/StandardControl.h"
#include "platform/gdi/DisplayList.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <charconv>

// Depth first: a child's whole subtree is searched before its next sibling, so a nested match
// under the first child wins over a direct second child. The root's own id is not tested.
HWND ScreenReader::FindControl(HWND root, UINT id) {
    const WindowRecord* record = CWindowSession::Current().Windows().Find(root);
    if (record == nullptr)
        return nullptr;
    for (const HWND child : record->children) {
        if (static_cast<UINT>(GetDlgCtrlID(child)) == id)
            return child;
        if (const HWND below = FindControl(child, id))
            return below;
    }
    return nullptr;
}

std::string ScreenReader::ShownText(HWND root, UINT id) {
    const HWND control = FindControl(root, id);
    if (control == nullptr)
        return {};
    if (const auto* text = ControlBehaviour<ExtendedStaticTextControl>(control))
        return text->Caption();
    if (const CWnd* window = CWnd::FromHandle(control)) {
        // Painted pieces are joined without a separator, in display list order.
        std::string painted;
        for (const std::string& line : window->GetDisplayList().Texts())
            painted += line;
        if (!painted.empty())
            return painted;
    }
    // At most 511 characters fit before the terminator; longer window text is cut.
    char buffer[512] = {};
    GetWindowText(control, buffer, sizeof buffer);
    return buffer;
}

std::optional<double> ScreenReader::ShownNumber(HWND root, UINT id) {
    const std::string text = ShownText(root, id);
    const auto start = text.find_first_of("-.0123456789");
    if (start == std::string::npos)
        return std::nullopt;
    // Shown numbers never follow the process locale, and neither does this reading.
    double value = 0.0;
    // Parsing stops at the first character that cannot belong to the number, so "Flow 1.25 ml/min"
    // gives 1.25 and the unit is ignored.
    const auto [end, failure] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (failure != std::errc())
        return std::nullopt;
    return value;
}

int ScreenReader::LampState(HWND root, UINT id) {
    const HWND control = FindControl(root, id);
    const auto* lamp = control == nullptr ? nullptr : ControlBehaviour<IndicatorLampControl>(control);
    // A control that has the id but is not a lamp also gives -1.
    return lamp == nullptr ? -1 : lamp->State();
}
