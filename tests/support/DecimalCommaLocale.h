#pragma once
// The process switched to a locale that writes two and a half as "2,5", as the Qt presentation
// switches it from a German desktop's environment, for the life of the object. scripts/install-deps.sh
// makes the locale available; tests assert IsActive(), so a missing locale fails instead of skipping.

#include <clocale>
#include <cstring>
#include <string>

class DecimalCommaLocale {
public:
    static constexpr const char* name = "de_DE.UTF-8";

    DecimalCommaLocale()
        : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_active = std::setlocale(LC_ALL, name) != nullptr &&
                   std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool IsActive() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
