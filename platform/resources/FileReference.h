#pragma once
// A resource whose content is a file beside the script (a BITMAP or CURSOR line).

#include "platform/resources/ResourceId.h"

#include <string>

struct FileReference {
    ResourceId id;
    std::string path; // relative to the script's folder, '/'-separated
    std::string file; // the script file that names it, and where
    int line = 0;
};
