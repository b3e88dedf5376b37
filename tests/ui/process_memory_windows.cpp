// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Process memory on Windows: the working set from the process status API and
// the blocks in use on the C runtime's heap.

#include "process_memory.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h, which it needs
#include <psapi.h>

#include <malloc.h>

namespace brisko::ui::testing {

std::int64_t residentBytes() {
    // The working set is what Windows calls the resident set; Wine fills it
    // from the kernel's resident size, so the figures under Wine and on Linux
    // mean the same.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) {
        return -1;
    }
    return static_cast<std::int64_t>(counters.WorkingSetSize);
}

std::int64_t heapInUse() {
    // malloc and operator new take their blocks from the C runtime's heap;
    // walking it sums the blocks in use. The soak test asks a dozen times, so
    // the walk's cost does not matter.
    _HEAPINFO entry{};
    entry._pentry = nullptr;
    std::int64_t inUse = 0;
    int status = _HEAPOK;
    while ((status = _heapwalk(&entry)) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) {
            inUse += static_cast<std::int64_t>(entry._size);
        }
    }
    return status == _HEAPEND ? inUse : -1;
}

}  // namespace brisko::ui::testing
