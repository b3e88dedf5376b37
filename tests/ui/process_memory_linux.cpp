// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

// Process memory on Linux with glibc: the kernel's page count and malloc's
// own statistics.

#include "process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace brisko::ui::testing {

std::int64_t residentBytes() {
    // /proc/self/statm: total program size, then resident pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) {
        return -1;
    }
    return resident * sysconf(_SC_PAGESIZE);
}

std::int64_t heapInUse() {
    // The main arena's blocks in use plus the blocks malloc took with mmap.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

}  // namespace brisko::ui::testing
