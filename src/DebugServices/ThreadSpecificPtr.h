#pragma once

#include <pthread.h>

#include <memory>
#include <system_error>

namespace DebugServices
{

/// Owns one T for each thread that asks for one, and deletes it when that thread ends.
///
/// A thread_local T would be gone before the destructors of statics, and of older thread-locals, have run. This T
/// outlasts them all, and is made anew if the clean-up of some other key asks for it later still.
///
/// For statics only: the key is never deleted, so that it stays usable throughout exit.
template <typename T>
class VThreadSpecificPtr
{
public:
    VThreadSpecificPtr()
    {
        ThrowIfFailed(pthread_key_create(&m_Key, [](void* pValue) { delete static_cast<T*>(pValue); }));
    }

    VThreadSpecificPtr(const VThreadSpecificPtr&) = delete;
    VThreadSpecificPtr& operator=(const VThreadSpecificPtr&) = delete;

    T& GetOrCreate()
    {
        if (void* pValue = pthread_getspecific(m_Key))
        {
            return *static_cast<T*>(pValue);
        }
        auto pValue = std::make_unique<T>();
        ThrowIfFailed(pthread_setspecific(m_Key, pValue.get()));
        return *pValue.release();
    }

private:
    static void ThrowIfFailed(int Error)
    {
        if (Error != 0)
        {
            throw std::system_error(Error, std::generic_category(), "thread-specific storage");
        }
    }

    pthread_key_t m_Key{};
};

} // namespace DebugServices
