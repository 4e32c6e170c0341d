/*
 * Holds the process-wide range of vial numbers and checks typed vial references against it. A
 * check copies the range under the mutex, trims the text, classifies it and words a message from
 * the same copy, so the verdict and the limits shown agree even if another thread changes the
 * range meanwhile.
 */
#include "host/inlet/VialRange.h"

#include <cctype>
#include <mutex>
#include <string>

namespace {

struct Range {
    int low = VialRange::DefaultLow;
    int high = VialRange::DefaultHigh;
};

// Guards currentRange, whose two ends must be read and replaced together; otherwise a reader could
// pair an old low with a new high.
std::mutex rangeMutex;
Range currentRange;

Range CurrentRange() {
    std::lock_guard lock(rangeMutex);
    return currentRange;
}

// Room for any number the range may hold; longer digit runs are out of range by length alone.
constexpr std::size_t MaxVialDigits = 9;

bool IsRowLetter(char c) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a char above 127 can have.
    const char row = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return row >= 'A' && row <= 'H';
}

VialReferenceFault Check(const std::string& reference, const Range& range) {
    if (reference.empty())
        return VialReferenceEmpty;
    // A bare vial number is a vial of the current plate (a new method names vial "1").
    const std::string digits = IsRowLetter(reference[0]) ? reference.substr(1) : reference;
    // "B" alone leaves no digits. "J5" keeps its letter, since J is no row, and fails the digit
    // test below.
    if (digits.empty())
        return VialReferenceMalformed;
    for (char c : digits)
        if (c < '0' || c > '9')
            return VialReferenceMalformed;
    // Nine digits give at most 999999999, which fits an int, so stoi cannot throw. Leading zeros
    // count too: "0000000001" is refused.
    if (digits.size() > MaxVialDigits)
        return VialReferenceOutOfRange;
    const int vial = std::stoi(digits);
    return vial >= range.low && vial <= range.high ? VialReferenceValid : VialReferenceOutOfRange;
}

std::string Trimmed(LPCTSTR text) {
    std::string trimmed = text != nullptr ? text : "";
    const auto first = trimmed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // For " B12 " the first kept position is 1 and the last 3, giving a length of 3.
    return trimmed.substr(first, trimmed.find_last_not_of(" \t") - first + 1);
}

CString MessageFor(VialReferenceFault fault, const std::string& reference, const Range& range) {
    CString message;
    switch (fault) {
    case VialReferenceEmpty:
        message.Format("Please enter a vial reference, for example A%d.", range.low);
        break;
    case VialReferenceMalformed:
        message.Format("\"%s\" is not a vial reference. Enter a plate row from A to H followed by a vial "
                       "number from %d to %d, for example B%d.",
                       reference.c_str(), range.low, range.high, range.high);
        break;
    case VialReferenceOutOfRange:
        message.Format("The vial number of \"%s\" is outside the range %d to %d.", reference.c_str(),
                       range.low, range.high);
        break;
    // A valid reference leaves the message empty, which clears the caller's old text.
    case VialReferenceValid:
        break;
    }
    return message;
}

} // namespace

BOOL GetVialRange(int& low, int& high) {
    const Range range = CurrentRange();
    low = range.low;
    high = range.high;
    return TRUE;
}

BOOL SetVialRange(int low, int high) {
    if (low < 1 || high < low)
        return FALSE;
    std::lock_guard lock(rangeMutex);
    currentRange = {low, high};
    return TRUE;
}

BOOL SetVialRange() {
    // The lock is taken in the two-argument overload; locking here as well would lock the
    // non-recursive mutex twice.
    return SetVialRange(VialRange::DefaultLow, VialRange::DefaultHigh);
}

BOOL IsValidVialReference(LPCTSTR reference, int& reason, CString& message) {
    const Range range = CurrentRange();
    const std::string trimmed = Trimmed(reference);
    const VialReferenceFault fault = Check(trimmed, range);
    reason = fault;
    message = MessageFor(fault, trimmed, range);
    return fault == VialReferenceValid ? TRUE : FALSE;
}
