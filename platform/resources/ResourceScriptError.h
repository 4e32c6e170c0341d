#pragma once
// A fault in a resource script or in a file it names, reported as "file:line: what was expected".

#include <stdexcept>
#include <string>

class ResourceScriptError : public std::runtime_error {
public:
    ResourceScriptError(const std::string& file, int line, const std::string& message);

    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }
    const std::string& Message() const { return m_message; }

private:
    std::string m_file;
    int m_line;
    std::string m_message;
};
