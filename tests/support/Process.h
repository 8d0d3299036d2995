#pragma once

// Waiting, and what the process holds.

#include <chrono>
#include <cstddef>
#include <functional>

namespace ZarnikTest
{

/// Polls until the condition holds. False when it still does not after a time that even a loaded machine won't need.
[[nodiscard]] bool Eventually(const std::function<bool()>& Condition);

std::chrono::milliseconds TimeOf(const std::function<void()>& Action);

std::size_t ThreadCount();
std::size_t DescriptorCount();
std::size_t ResidentBytes();

bool IsSanitized();

/// Whether scripts/private-network.sh has given this process a network of its own.
bool InPrivateNetwork();

} // namespace ZarnikTest

/// For tests that use multicast, name look-ups or a fixed port. A macro, because skipping returns from the test.
#define SKIP_WITHOUT_PRIVATE_NETWORK()                                                                                 \
    if (!ZarnikTest::InPrivateNetwork())                                                                               \
    GTEST_SKIP() << "Needs a private network namespace (scripts/private-network.sh), which this run does not have"
