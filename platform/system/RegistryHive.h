#pragma once
// The roots of the registry tree. The numbers are stored in registry files: never renumber.

enum class RegistryHive : int {
    ClassesRoot = 0,
    CurrentUser = 1,
    LocalMachine = 2,
    Users = 3,
};
