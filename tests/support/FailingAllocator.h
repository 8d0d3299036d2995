#pragma once

#include <cstddef>

namespace ZarnikTest
{

/// While it lives, operator new fails on every thread for blocks of at least the size. Linking the target
/// failing_allocator enables this for all code that is linked statically.
class VOutOfMemory
{
public:
    explicit VOutOfMemory(std::size_t SmallestRefused);
    ~VOutOfMemory();

    VOutOfMemory(const VOutOfMemory&) = delete;
    VOutOfMemory& operator=(const VOutOfMemory&) = delete;
};

} // namespace ZarnikTest
