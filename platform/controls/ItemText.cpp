/*
 * Copies one item's text into a CString: the first message gives the length, the second fills a
 * buffer one byte longer, and the terminator is then cut off.
 */
#include "platform/controls/ItemText.h"

#include <string>

void ItemText::Read(const CWnd& box, UINT lengthMessage, UINT textMessage, int index, CString& text) {
    const auto length = static_cast<int>(box.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    if (length < 0) {
        text.Empty();
        return;
    }
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    box.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(length));
    text = CString(std::move(buffer));
}
