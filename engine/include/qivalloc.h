// The engine's allocator: zero-filled memory with retries on transient
// shortages. Every module of the engine allocates through it.
#pragma once

#include <cstddef>

#include "plat/types.h"

// Zero-filled memory of `size` bytes, or null when every attempt failed (the
// caller reports message 10).
void* Kefralloc(size_t size);
// 0, or -1 when the system refused to free the block (traced). A null block
// is no error.
int Kefrfree(void* block);
// A zero-filled copy of the text (null for a null text or no memory).
char* KeStrDup(const char* text);

namespace ke {
// The system allocation beneath Kefralloc; tests replace it to make it fail.
// It returns the block, or null with the system error in *error.
using SysAlloc = void* (*)(size_t size, DWORD* error);
void SetSysAllocForTest(SysAlloc alloc);
}  // namespace ke
