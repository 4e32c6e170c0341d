#pragma once
// A text value over std::string with the operations the classic string class offers. Indexes are
// byte positions; Find and friends answer -1 when there is nothing to find.

#include "platform/base/Types.h"

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
    // Looks up a string-table entry; the resources layer installs it.
    using StringLoader = bool (*)(UINT id, std::string& text);

    CString() = default;
    CString(const char* text)
        : m_text(text != nullptr ? text : "") {}
    CString(const char* text, int length);
    CString(const std::string& text)
        : m_text(text) {}
    CString(std::string&& text)
        : m_text(std::move(text)) {}
    CString(std::string_view text)
        : m_text(text) {}
    CString(char ch, int repeat = 1);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR GetString() const { return m_text.c_str(); }
    const std::string& GetStdString() const { return m_text; }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;

    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int FindOneOf(LPCTSTR charSet) const;
    int ReverseFind(char ch) const;

    // Each returns how many replacements or removals it made.
    int Replace(char oldChar, char newChar);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    // Both return the new length; an index past the end appends.
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    // Without an argument they trim white space.
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(LPCTSTR targets);
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(LPCTSTR targets);

    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;

    // printf-style, of any length, with a decimal point whatever the process locale. Pass strings as
    // LPCTSTR (GetString()), never a CString itself.
    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormatV(LPCTSTR format, va_list args);

    // A writable buffer of at least minLength characters (plus the terminator); ReleaseBuffer(-1)
    // ends the text at the first terminator written, ReleaseBuffer(n) at n characters.
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // FALSE, and the text unchanged, when no string-table entry has the id.
    BOOL LoadString(UINT id);
    static StringLoader SetStringLoader(StringLoader loader);

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b != nullptr ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_text.compare(b.m_text) <=> 0;
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) {
        return a.m_text.compare(b != nullptr ? b : "") <=> 0;
    }

private:
    std::string m_text;
};
