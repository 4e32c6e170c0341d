#pragma once
// One file compiled into a library by add_resource_script: its path relative to the script's folder
// and its bytes.

#include <cstddef>

struct EmbeddedFile {
    const char* path;
    const unsigned char* bytes;
    std::size_t size;
};
