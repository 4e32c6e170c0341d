/*
 * Splits a command's string table entry at its first line feed into prompt and tooltip.
 */
#include "platform/frames/CommandPrompt.h"

#include "platform/resources/ResourceChain.h"

namespace {

constexpr char kTipSeparator = '\n';

std::string Entry(UINT commandId) {
    return ResourceChain::LoadString(commandId).value_or(std::string());
}

} // namespace

CString CommandPrompt::StatusText(UINT commandId) {
    const std::string entry = Entry(commandId);
    // "Open a file\nOpen" gives "Open a file"; without a line feed, find answers npos and the
    // whole entry is kept.
    return CString(entry.substr(0, entry.find(kTipSeparator)));
}

CString CommandPrompt::ToolTip(UINT commandId) {
    const std::string entry = Entry(commandId);
    const std::size_t separator = entry.find(kTipSeparator);
    return separator == std::string::npos ? CString() : CString(entry.substr(separator + 1));
}
