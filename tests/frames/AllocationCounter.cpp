#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#ifdef HEXFILL_HAVE_SDL
#include <SDL.h>
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void Note() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
}

void* Allocate(std::size_t size) {
    Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

#ifdef HEXFILL_HAVE_SDL
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

void* SDLCALL CountedMalloc(size_t size) { return Note(), sdlMalloc(size); }
void* SDLCALL CountedCalloc(size_t n, size_t size) { return Note(), sdlCalloc(n, size); }
void* SDLCALL CountedRealloc(void* p, size_t size) { return Note(), sdlRealloc(p, size); }
#endif

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace hf::test {

AllocationCounter::AllocationCounter() {
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() { counting = false; }

long AllocationCounter::Count() const { return allocations.load(); }

void AllocationCounter::CountSdl() {
#ifdef HEXFILL_HAVE_SDL
    SDL_GetOriginalMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, sdlFree);
#endif
}

}  // namespace hf::test
