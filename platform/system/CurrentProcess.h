#pragma once
// This process's id, asked of the system once: windows, messages and shared writes name their
// process on every call. A forked child is a process of its own and asks again.

#include <sys/types.h>

pid_t CurrentProcessId();
