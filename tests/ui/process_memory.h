// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

// How much memory the test process holds, for the soak test. One header, two
// forms: process_memory_linux.cpp and process_memory_windows.cpp.

#include <cstdint>

namespace brisko::ui::testing {

// Bytes of the process in physical memory (resident set, working set), or -1
// when the system does not say.
std::int64_t residentBytes();

// Bytes that the C library's allocator has handed out and not got back: a
// finer figure than resident memory, though it also moves with the
// allocator's own bookkeeping. -1 when the allocator does not say.
std::int64_t heapInUse();

}  // namespace brisko::ui::testing
