/*
 * Implements the process-wide log: records go to the program's sink while one is alive, and to
 * standard output otherwise. Records with a category are first filtered by that category's level,
 * either its own or the global one; plain records are not filtered. One mutex guards the sink
 * reference, the category map and the printing, while the levels are atomics. The sink is held
 * weakly, so the program must keep it alive for as long as it is to receive records.
 */
#include "DebugServices/Log.h"

#include "WriteLine.h"

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <utility>

namespace DebugServices
{
namespace
{

using ELogLevel = QRB::ILogCategorised::ELogLevel;

std::atomic<ELogLevel>& GlobalLogLevelStatic()
{
    // Constant-initialised, so it is valid even if another file's static initialiser logs first.
    static constinit std::atomic<ELogLevel> Level = ELogLevel::EDefault;
    return Level;
}

/// Null for a value that names no level.
const char* LevelPrefix(ELogLevel Level)
{
    switch (Level)
    {
    case ELogLevel::EAlways: return "Always:";
    case ELogLevel::EError: return "Error:";
    case ELogLevel::EWarn: return "Warn:";
    case ELogLevel::EDefault: return "Default:";
    case ELogLevel::EDebug: return "Debug:";
    }
    return nullptr;
}

class VLog final : public QRB::ILogCategorised
{
public:
    void Log(const char* Message, const char* File, std::uint32_t Line) override
    {
        // The shared pointer keeps the sink alive during the call, even if the program lets go of
        // it meanwhile. The sink may itself log, which would deadlock if the mutex were still
        // held.
        if (const auto pSink = LiveSink())
        {
            pSink->Log(Message, nullptr, EDefault, File, Line);
        }
        else if (Message)
        {
            // A sink is given even a null message, but a string_view cannot be built from null.
            Print({Message});
        }
    }

    void Close(const char* Message) override
    {
        if (const auto pSink = LiveSink())
        {
            pSink->Close(Message);
        }
        InstallLogSinkOnce({});
    }

    std::size_t CategoryNames(std::vector<std::string>& Names) const override
    {
        const std::scoped_lock Lock(m_Mutex);
        Names.clear();
        for (const auto& Entry : m_Categories)
        {
            // Sorted by name, which need not be the order of the indices.
            Names.push_back(Entry.first);
        }
        return Names.size();
    }

    ICategory& Category(const std::string& Name) override
    {
        const std::scoped_lock Lock(m_Mutex);
        return FindOrAddCategory(Name);
    }

    bool HasCategory(const std::string& Name) const override
    {
        const std::scoped_lock Lock(m_Mutex);
        return m_Categories.contains(Name);
    }

    void LogWithCategory(const char* Message, const ICategory& Category, ELogLevel Level, const char* File,
                         std::uint32_t Line) override
    {
        // Equal levels pass: with the category at EDefault, an EDefault record goes out.
        if (Level > Category.ActualLevel())
        {
            return;
        }

        if (const auto pSink = LiveSink())
        {
            pSink->Log(Message, &Category, Level, File, Line);
        }
        else if (const char* Prefix = LevelPrefix(Level); Prefix && Message)
        {
            // For example "Error:Motion -> lost". A level without a prefix prints nothing, though
            // a sink would still get the record.
            Print({Prefix, Category.Name(), " -> ", Message});
        }
    }

    void SetGlobalLogLevel(ELogLevel Level) override { GlobalLogLevelStatic() = Level; }

    ELogLevel GlobalLogLevel() const override { return GlobalLogLevelStatic(); }

    void UseGlobalLogLevel(const std::string& Name, bool Use) override
    {
        const std::scoped_lock Lock(m_Mutex);
        FindOrAddCategory(Name).UseGlobalLevel(Use);
    }

    bool UsingGlobalLogLevel(const std::string& Name) const override
    {
        const std::scoped_lock Lock(m_Mutex);
        const VCategory* pCategory = FindCategoryOrReturnNull(Name);
        // False for an unknown name, which is not created by asking, although a new category does
        // start out on the global level.
        return pCategory && pCategory->UsingGlobalLevel();
    }

    void SetLogLevel(const std::string& Name, ELogLevel Level) override
    {
        const std::scoped_lock Lock(m_Mutex);
        // Changes only the local level, which has no effect until UseGlobalLogLevel(Name, false).
        // With the global level at EDefault, a new category set to EDebug is still filtered at
        // EDefault.
        FindOrAddCategory(Name).SetLocalLevel(Level);
    }

    // Gives the local level even while the global one is in force. For an unknown name, Level is
    // left untouched.
    bool LogLevel(const std::string& Name, ELogLevel& Level) const override
    {
        const std::scoped_lock Lock(m_Mutex);
        const VCategory* pCategory = FindCategoryOrReturnNull(Name);
        if (!pCategory)
        {
            return false;
        }
        Level = pCategory->LocalLevel();
        return true;
    }

    // May be called repeatedly: each call replaces the previous sink, and an empty reference sends
    // records back to standard output.
    void InstallLogSinkOnce(std::weak_ptr<QRB::ILogHandler> Sink) override
    {
        // Swap, so that the old reference goes after the lock: releasing it may run the program's code.
        const std::scoped_lock Lock(m_Mutex);
        m_Sink.swap(Sink);
    }

private:
    class VCategory final : public ICategory
    {
    public:
        VCategory(std::string Name, std::int32_t Index) : m_Name(std::move(Name)), m_Index(Index) {}

        const char* Name() const override { return m_Name.c_str(); }
        std::int32_t Index() const override { return m_Index; }
        ELogLevel ActualLevel() const override { return m_UseGlobalLevel ? GlobalLogLevelStatic() : m_LocalLevel; }
        ELogLevel LocalLevel() const override { return m_LocalLevel; }

        void SetLocalLevel(ELogLevel Level) { m_LocalLevel = Level; }
        void UseGlobalLevel(bool Use) { m_UseGlobalLevel = Use; }
        bool UsingGlobalLevel() const { return m_UseGlobalLevel; }

    private:
        const std::string m_Name;
        const std::int32_t m_Index;

        // Atomic because records are filtered without the log's mutex.
        std::atomic<ELogLevel> m_LocalLevel = EDefault;
        std::atomic<bool> m_UseGlobalLevel = true;
    };

    /// The caller holds m_Mutex.
    VCategory& FindOrAddCategory(const std::string& Name)
    {
        // The count before insertion, so categories are numbered 0, 1, 2 in order of creation. For
        // a known name it goes unused, as try_emplace then returns the existing entry unchanged.
        const auto NextIndex = static_cast<std::int32_t>(m_Categories.size());
        return m_Categories.try_emplace(Name, Name, NextIndex).first->second;
    }

    /// The caller holds m_Mutex.
    const VCategory* FindCategoryOrReturnNull(const std::string& Name) const
    {
        const auto Found = m_Categories.find(Name);
        return Found == m_Categories.end() ? nullptr : &Found->second;
    }

    std::shared_ptr<QRB::ILogHandler> LiveSink() const
    {
        const std::scoped_lock Lock(m_Mutex);
        // Null if no sink is installed or the program has destroyed it. The lock is needed because
        // InstallLogSinkOnce may be swapping the reference on another thread.
        return m_Sink.lock();
    }

    void Print(std::initializer_list<std::string_view> Pieces) const
    {
        const std::scoped_lock Lock(m_Mutex);
        WriteLine(std::cout, Pieces);
    }

    std::weak_ptr<QRB::ILogHandler> m_Sink;

    /// Guards m_Sink, m_Categories and each line on standard output. Never held while a sink runs or is destroyed.
    mutable std::mutex m_Mutex;

    /// Entries are never removed: callers keep their addresses.
    std::map<std::string, VCategory> m_Categories;
};

// Both exist as soon as the library is loaded, so no record has to pay for their creation.
[[maybe_unused]] const auto& s_GuaranteedStaticInitialisationTimeLog = QRB::GlobalLog();
[[maybe_unused]] const auto& s_GuaranteedStaticInitialisationTimeLogLevel = GlobalLogLevelStatic();

} // namespace
} // namespace DebugServices

QRB::ILogCategorised& QRB::GlobalLog()
{
    // Never destroyed: other threads run on during exit, and may still log through the categories they hold.
    static auto& StaticLog = *new DebugServices::VLog;
    return StaticLog;
}
