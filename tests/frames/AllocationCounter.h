// Counts the allocations this program makes while counting is on: every
// operator new (replaced in AllocationCounter.cpp) and, once CountSdl() has
// run, every SDL_malloc, SDL_calloc and SDL_realloc.
#pragma once

namespace hf::test {

class AllocationCounter {
public:
    AllocationCounter();   // starts counting from zero
    ~AllocationCounter();  // stops
    long Count() const;

    // Routes SDL's allocations through the counter; call before SDL starts.
    static void CountSdl();
};

}  // namespace hf::test
