/*
 * Replaces the global `new` and `delete` so that they report to the meter running on the current
 * thread, if there is one. A GL call takes the meter away while it lasts and then puts it back,
 * which keeps the driver's allocations out of the counts.
 */
#include "EngineMeter.h"

#include <cstdlib>
#include <new>
#include <utility>

#include <malloc.h>

namespace {

thread_local EngineMeter* running = nullptr;

}  // namespace

EngineMeter::EngineMeter() {
    running = this;
}

EngineMeter::~EngineMeter() {
    running = nullptr;
}

// A call nested in another finds no meter, so it counts nothing and puts back null.
EngineMeter::GLCall::GLCall() : paused_(std::exchange(running, nullptr)) {
    if (paused_) ++paused_->glCalls;
}

EngineMeter::GLCall::~GLCall() {
    running = paused_;
}

void* operator new(size_t size) {
    // `malloc(0)` may return null, which the next line would take for a lack of memory.
    void* block = std::malloc(size > 0 ? size : 1);
    if (!block) throw std::bad_alloc();
    if (running) {
        ++running->allocations;
        running->heapGrowth += static_cast<int64_t>(malloc_usable_size(block));
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (running) running->heapGrowth -= static_cast<int64_t>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}
