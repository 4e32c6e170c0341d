// Runs as a separate process for the tests:
//   write-registry <file> <key> <prefix> <count>   writes <prefix><i> = i for i below count
//   expect-registry <file> <key> <name> <value>    exits 0 when the integer value matches, 2 if absent
//   report <file> <arguments...>                   writes its working folder, ORVANTIS_CHILD_MARKER,
//                                                  the number of open files beyond 0-2 and its
//                                                  arguments, each ended by a zero byte
//   exit <code>                                    exits with that code

#include "platform/system/SqliteRegistryBackend.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

RegistryPath KeyPath(const char* text) {
    return RegistryPath::Parse(text).value();
}

int WriteRegistry(char** argv) {
    SqliteRegistryBackend registry(argv[0]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        const std::string name = argv[2] + std::to_string(i);
        registry.WriteValue(RegistryHive::LocalMachine, KeyPath(argv[1]), name,
                            RegistryValue(static_cast<DWORD>(i)));
    }
    return 0;
}

int ExpectRegistry(char** argv) {
    SqliteRegistryBackend registry(argv[0]);
    const auto value = registry.ReadValue(RegistryHive::LocalMachine, KeyPath(argv[1]), argv[2]);
    if (!value || value->AsInteger() == nullptr)
        return 2;
    return *value->AsInteger() == static_cast<DWORD>(std::atol(argv[3])) ? 0 : 3;
}

int OpenFilesBeyondStandard() {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr)
        return -1;
    int count = 0;
    while (const dirent* entry = readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd > 2 && fd != dirfd(folder))
            ++count;
    }
    closedir(folder);
    return count;
}

int Report(int argc, char** argv) {
    const int openFiles = OpenFilesBeyondStandard();
    char folder[4096] = {};
    const char* marker = std::getenv("ORVANTIS_CHILD_MARKER");
    std::ofstream out(argv[0], std::ios::binary);
    out << (getcwd(folder, sizeof folder) != nullptr ? folder : "") << '\0';
    out << (marker != nullptr ? marker : "") << '\0';
    out << openFiles << '\0';
    for (int i = 1; i < argc; ++i)
        out << argv[i] << '\0';
    return out.good() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    char** rest = argv + 2;
    const int restCount = argc - 2;
    try {
        if (command == "write-registry" && restCount == 4)
            return WriteRegistry(rest);
        if (command == "expect-registry" && restCount == 4)
            return ExpectRegistry(rest);
        if (command == "report" && restCount >= 1)
            return Report(restCount, rest);
        if (command == "exit" && restCount == 1)
            return std::atoi(rest[0]);
    } catch (const std::exception& error) {
        std::cerr << command << ": " << error.what() << '\n';
        return 1;
    }
    std::cerr << "unknown request " << command << '\n';
    return 64;
}
