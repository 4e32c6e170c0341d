/*
 * Builds what() as "file:line: message" and keeps the three parts for separate use.
 */
#include "platform/resources/ResourceScriptError.h"

ResourceScriptError::ResourceScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message)
    , m_file(file)
    , m_line(line)
    , m_message(message) {}
