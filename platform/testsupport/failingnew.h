// A test program's own allocator that can be armed to fail one allocation of
// a given size, to show what a caller does when memory runs out. It replaces
// the global operator new and delete, so include it in exactly one source
// file of a test program, and only in programs that need it.
#pragma once

#include <cstdlib>
#include <new>

namespace qivtest {
namespace failingnew {
inline std::size_t g_failSize = 0;
inline int g_skip = 0;
}  // namespace failingnew

// The allocation of `size` bytes after `skip` more of that size fails once
// with std::bad_alloc.
inline void FailAllocationOfSize(std::size_t size, int skip = 0) {
    failingnew::g_skip = skip;
    failingnew::g_failSize = size;
}
inline void DisarmAllocationFailure() { failingnew::g_failSize = 0; }
}  // namespace qivtest

void* operator new(std::size_t size) {
    using namespace qivtest::failingnew;
    if (g_failSize != 0 && size == g_failSize && g_skip-- == 0) {
        g_failSize = 0;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
