/*
 * Hands back a method only when loading succeeds; otherwise the method's own last error follows a
 * fixed prefix.
 */
#include "apps/preview/MethodFileReader.h"

std::optional<CorvanMirelMethod> MethodFileReader::Read(const std::string& path, std::string& error) {
    CorvanMirelMethod method;
    if (!method.GetMethodFromDiskFile(path.c_str())) {
        error = "the method file could not be read: " + method.LastError().GetStdString();
        return std::nullopt;
    }
    return method;
}
