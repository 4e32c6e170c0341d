/*
 * Carries out the text operations on one std::string. Positions and counts are ints, so the
 * methods check or clamp them before they reach the string, whose own calls would throw on a start
 * past the end, and null text is mostly taken as empty. Formatting goes through one helper that
 * builds a separate string, and case changes go through AsciiText. String-table lookups use a
 * loader function shared by the whole process, which must be installed before LoadString can
 * succeed.
 */
#include "platform/base/CString.h"

#include "platform/base/AsciiText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <utility>

namespace {

// Null until SetStringLoader installs a function; LoadString answers FALSE meanwhile.
CString::StringLoader& Loader() {
    static CString::StringLoader loader = nullptr;
    return loader;
}

// Brings an index or count into 0 to size: for size 6, -1 becomes 0 and 10 becomes 6.
std::size_t Clamp(int index, std::size_t size) {
    if (index < 0)
        return 0;
    return std::min(static_cast<std::size_t>(index), size);
}

bool IsSpace(char ch) {
    // std::isspace is undefined for negative values, which a plain char above 0x7F may have.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

// Formatted numbers are what the user reads; they keep the classic point whatever locale the process
// runs in (the Qt presentation sets it from the environment). Per thread, so nothing else changes.
class ClassicNumbers {
public:
    // uselocale returns the thread's former locale, which the destructor puts back. The object
    // must therefore be destroyed on the thread that made it.
    ClassicNumbers()
        : m_previous(uselocale(Classic())) {}
    ~ClassicNumbers() { uselocale(m_previous); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    // Made once and kept for the life of the process; 0 (no change) in the unlikely event it fails.
    static locale_t Classic() {
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
        return classic;
    }

    locale_t m_previous;
};

std::string Formatted(LPCTSTR format, va_list args) {
    if (format == nullptr)
        return {};
    const ClassicNumbers classic;
    // Status values are formatted many times a second: a text that fits a line is formatted once on
    // the stack, and only a longer one a second time at its length.
    std::array<char, 256> line;
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy, taken beforehand.
    va_copy(again, args);
    // Returns the full length the text needs, even when it was cut to fit, or a negative number on
    // failure, which leaves the result empty.
    const int length = std::vsnprintf(line.data(), line.size(), format, args);
    std::string text;
    // One place is needed for the terminator, so 255 characters still fit the 256-byte array and
    // 256 take the second pass.
    if (length > 0 && static_cast<std::size_t>(length) < line.size()) {
        text.assign(line.data(), static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The size passed includes the terminator, which lands on the one the string already keeps
        // after its last character.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

} // namespace

CString::CString(const char* text, int length) {
    if (text != nullptr && length > 0)
        m_text.assign(text, strnlen(text, static_cast<std::size_t>(length)));
}

CString::CString(char ch, int repeat) {
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

// Out-of-range indexes, the one just past the end included, give a terminator instead of failing;
// SetAt ignores them.
char CString::GetAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_text.size())
        return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_text.size())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, Clamp(count, m_text.size())));
}

CString CString::Mid(int first) const {
    return CString(m_text.substr(Clamp(first, m_text.size())));
}

CString CString::Mid(int first, int count) const {
    // The count is clamped to what remains after start: "abcdef".Mid(4, 10) starts at 4, takes 2
    // and gives "ef".
    const std::size_t start = Clamp(first, m_text.size());
    return CString(m_text.substr(start, Clamp(count, m_text.size() - start)));
}

CString CString::Right(int count) const {
    // Clamping first keeps the subtraction from wrapping: asking "abc" for 5 gives all 3.
    const std::size_t n = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::SpanIncluding(LPCTSTR charSet) const {
    // When every character is in the set, end is npos and substr returns the whole text. An empty
    // or null set gives an empty result.
    const std::size_t end = m_text.find_first_not_of(charSet != nullptr ? charSet : "");
    return CString(m_text.substr(0, end));
}

CString CString::SpanExcluding(LPCTSTR charSet) const {
    // An empty or null set stops nothing, so the whole text comes back.
    const std::size_t end = m_text.find_first_of(charSet != nullptr ? charSet : "");
    return CString(m_text.substr(0, end));
}

int CString::Find(char ch, int start) const {
    // A start equal to the length is allowed: no character is found there, but an empty sub is.
    if (start < 0 || static_cast<std::size_t>(start) > m_text.size())
        return -1;
    const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR sub, int start) const {
    if (sub == nullptr || start < 0 || static_cast<std::size_t>(start) > m_text.size())
        return -1;
    const std::size_t at = m_text.find(sub, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCTSTR charSet) const {
    if (charSet == nullptr || *charSet == '\0')
        return -1;
    const std::size_t at = m_text.find_first_of(charSet);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    const std::size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldChar, char newChar) {
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    // An empty search text would match at every position without moving forward, so it is refused.
    if (oldText == nullptr || *oldText == '\0')
        return 0;
    const std::string from(oldText);
    const std::string to(newText != nullptr ? newText : "");
    std::string result;
    int count = 0;
    std::size_t position = 0;
    // The search resumes behind each match and never looks at inserted text, so the loop ends even
    // when newText contains oldText. Replacing "aa" by "a" in "aaa" gives "aa" and a count of 1.
    for (std::size_t at = m_text.find(from); at != std::string::npos; at = m_text.find(from, position)) {
        result.append(m_text, position, at - position).append(to);
        position = at + from.size();
        ++count;
    }
    result.append(m_text, position, std::string::npos);
    m_text = std::move(result);
    return count;
}

int CString::Remove(char ch) {
    const std::size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch) {
    // A negative index inserts at the front.
    m_text.insert(Clamp(index, m_text.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text) {
    if (text != nullptr)
        m_text.insert(Clamp(index, m_text.size()), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // An index outside the text deletes nothing, while a count that is too large stops at the end:
    // "abc".Delete(1, 10) leaves "a".
    if (index >= 0 && count > 0 && static_cast<std::size_t>(index) < m_text.size())
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

CString& CString::MakeUpper() {
    m_text = AsciiText::Raised(m_text);
    return *this;
}

CString& CString::MakeLower() {
    m_text = AsciiText::Folded(m_text);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::TrimLeft() {
    m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsSpace));
    return *this;
}

CString& CString::TrimLeft(char target) {
    // If the text holds nothing but target, the search gives npos and the erase clears it all.
    m_text.erase(0, m_text.find_first_not_of(target));
    return *this;
}

CString& CString::TrimLeft(LPCTSTR targets) {
    m_text.erase(0, m_text.find_first_not_of(targets != nullptr ? targets : ""));
    return *this;
}

CString& CString::TrimRight() {
    // base() of the reverse iterator points just behind the last character to keep, which is where
    // the erase must start.
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace).base(), m_text.end());
    return *this;
}

CString& CString::TrimRight(char target) {
    const std::size_t last = m_text.find_last_not_of(target);
    // No character to keep means erase from 0; otherwise the cut falls just behind the last one
    // kept.
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(LPCTSTR targets) {
    const std::size_t last = m_text.find_last_not_of(targets != nullptr ? targets : "");
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::Trim() {
    // Cutting the right end first leaves fewer characters to move when the left end is erased.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char target) {
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(LPCTSTR targets) {
    return TrimRight(targets).TrimLeft(targets);
}

int CString::Compare(LPCTSTR other) const {
    const int order = m_text.compare(other != nullptr ? other : "");
    // std::string promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR other) const {
    return AsciiText::CompareNoCase(m_text, other != nullptr ? other : "");
}

void CString::Format(LPCTSTR format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(LPCTSTR format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR format, va_list args) {
    // The new text is complete before the old one is replaced, so an argument may point into this
    // string.
    m_text = Formatted(format, args);
}

void CString::AppendFormatV(LPCTSTR format, va_list args) {
    m_text += Formatted(format, args);
}

LPTSTR CString::GetBuffer(int minLength) {
    // Growing fills with zero characters and changes GetLength at once: "abc" with a minLength of
    // 10 has length 10 until ReleaseBuffer() cuts it back to 3. The pointer holds only until the
    // text is next changed.
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    // Unlike GetBuffer this also shortens the text; a negative length counts as 0.
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    // The search is bounded by the current size, so a buffer filled without a terminator keeps its
    // full length.
    if (newLength < 0)
        m_text.resize(strnlen(m_text.c_str(), m_text.size()));
    else
        m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
}

BOOL CString::LoadString(UINT id) {
    std::string text;
    // The loader writes to a local string, so a failed lookup cannot leave a partial text in this
    // object.
    if (Loader() == nullptr || !Loader()(id, text))
        return FALSE;
    m_text = std::move(text);
    return TRUE;
}

CString::StringLoader CString::SetStringLoader(StringLoader loader) {
    // Hands back the former loader, so a caller can restore it later.
    return std::exchange(Loader(), loader);
}

CString& CString::operator=(const char* text) {
    m_text = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text != nullptr)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    // Going through += makes a null b count as empty.
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString& b) {
    return CString(a) + b;
}
