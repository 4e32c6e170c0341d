#pragma once
// Resource files read from a folder on disk.

#include "platform/resources/ResourceFiles.h"

class DirectoryResourceFiles : public ResourceFiles {
public:
    explicit DirectoryResourceFiles(std::string folder);

    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override;

private:
    std::string m_folder;
};
