#include "support/FailingAllocator.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace
{

std::atomic<std::size_t> Limit = SIZE_MAX;

} // namespace

// The linker sends calls of operator new(size_t) here. A plain replacement would clash with the sanitizers' own.
extern "C" void* __real__Znwm(std::size_t Size);

extern "C" void* __wrap__Znwm(std::size_t Size)
{
    if (Size >= Limit)
        throw std::bad_alloc();
    return __real__Znwm(Size);
}

ZarnikTest::VOutOfMemory::VOutOfMemory(std::size_t SmallestRefused)
{
    Limit = SmallestRefused;
}

ZarnikTest::VOutOfMemory::~VOutOfMemory()
{
    Limit = SIZE_MAX;
}
