// A test program's allocator that fails one allocation on request, for the
// tests of what code does when memory runs out. Include it in exactly one
// source of a test program: it replaces the global operators new and delete.
//
// Set qivtest::g_failAt to n and the allocation after the next n fails with
// std::bad_alloc (or a null result for the nothrow forms); the failing
// allocation sets it back to -1, so a test sees whether its turn was reached.
// Or arm it by size: FailAllocationOfSize(size, skip) fails the allocation of
// that many bytes after `skip` more of them (an object of one class).
#pragma once

#include <cstdlib>
#include <new>

namespace qivtest {
// Allocations still allowed before the failing one; -1 never fails.
inline long g_failAt = -1;
namespace failingnew {
inline std::size_t g_failSize = 0;
inline int g_skip = 0;
}  // namespace failingnew

inline void FailAllocationOfSize(std::size_t size, int skip = 0) {
    failingnew::g_skip = skip;
    failingnew::g_failSize = size;
}
inline void DisarmAllocationFailure() { failingnew::g_failSize = 0; }

// Whether this allocation is the one to fail; counts the allocation.
inline bool AllocationFails(std::size_t size) {
    using namespace failingnew;
    if (g_failSize != 0 && size == g_failSize && g_skip-- == 0) {
        g_failSize = 0;
        return true;
    }
    if (g_failAt == 0) {
        g_failAt = -1;
        return true;
    }
    if (g_failAt > 0) --g_failAt;
    return false;
}
}  // namespace qivtest

void* operator new(std::size_t size) {
    if (qivtest::AllocationFails(size)) throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
