#pragma once
// Resource files held in memory: the bytes compiled into a library, or files a test makes.

#include "platform/resources/ResourceFiles.h"

#include <map>

class MemoryResourceFiles : public ResourceFiles {
public:
    void Add(const std::string& path, std::vector<std::uint8_t> bytes);
    void Add(const std::string& path, const std::string& text);

    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override;

private:
    std::map<std::string, std::vector<std::uint8_t>> m_files;
};
