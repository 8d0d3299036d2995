#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QRB
{

class ILogHandler;

/// Sends records to the installed sink or, while there is none, to standard output, one flushed line each.
/// Any thread may call any operation; the lines of different threads never interleave.
class ILog
{
public:
    virtual ~ILog() = default;

    /// An uncategorised record, never filtered. Its line is the message alone; a null message has no line.
    virtual void Log(const char* Message, const char* File, std::uint32_t Line) = 0;

    /// Passes the message to the sink's Close, if there is a sink, and then goes back to standard output.
    virtual void Close(const char* Message) = 0;
};

/// A log whose records can be filtered by category and level.
/// Category, UseGlobalLogLevel and SetLogLevel register a name that is new; the const queries never do.
class ILogCategorised : public ILog
{
public:
    /// A higher level means more detail.
    enum ELogLevel : std::int32_t
    {
        EAlways = 1,
        EError = 2,
        EWarn = 3,
        EDefault = 4,
        EDebug = 5
    };

    /// Owned by the log and valid for as long as the log is. Its operations take no lock.
    class ICategory
    {
    public:
        virtual const char* Name() const = 0;

        /// Counts from 0 in the order of registration.
        virtual std::int32_t Index() const = 0;

        /// The level that filters: the global one while the category follows it, otherwise the local one.
        virtual ELogLevel ActualLevel() const = 0;

        virtual ELogLevel LocalLevel() const = 0;

        virtual ~ICategory() = default;
    };

    /// Replaces the contents of Names with all registered names, sorted byte-wise, and returns their number.
    virtual std::size_t CategoryNames(std::vector<std::string>& Names) const = 0;

    /// A new category follows the global level and has the local level EDefault.
    virtual ICategory& Category(const std::string& Name) = 0;

    virtual bool HasCategory(const std::string& Name) const = 0;

    /// Drops the record if Level is above the category's actual level. Its line reads "Error:Net -> lost";
    /// a null message, or a level that ELogLevel does not name, reaches a sink but has no line.
    virtual void LogWithCategory(const char* Message, const ICategory& Category, ELogLevel Level, const char* File,
                                 std::uint32_t Line) = 0;

    /// The global level belongs to the process and starts as EDefault.
    virtual void SetGlobalLogLevel(ELogLevel Level) = 0;
    virtual ELogLevel GlobalLogLevel() const = 0;

    /// Chooses whether the global level or the category's local level filters its records.
    virtual void UseGlobalLogLevel(const std::string& Name, bool Use) = 0;

    /// False for a name that is not registered.
    virtual bool UsingGlobalLogLevel(const std::string& Name) const = 0;

    /// Sets the local level, which filters only after UseGlobalLogLevel(Name, false).
    virtual void SetLogLevel(const std::string& Name, ELogLevel Level) = 0;

    /// Reads the local level. For a name that is not registered, returns false and leaves Level as it is.
    virtual bool LogLevel(const std::string& Name, ELogLevel& Level) const = 0;

    /// Sends all later records to Sink. Despite the name, an earlier sink is replaced, and is not told.
    /// The log does not own the sink: once it has expired, records go to standard output again.
    virtual void InstallLogSinkOnce(std::weak_ptr<ILogHandler> Sink) = 0;
};

/// A sink, implemented by the program. It is called on the thread that logs, so possibly on several at once, and
/// with no lock held, so it may use the log itself. The log keeps it alive during a call; if its owner lets go
/// meanwhile, it is destroyed on the thread that logged.
class ILogHandler
{
public:
    /// Receives every record that passes the filter. Message may be null and is valid only during the call.
    /// An uncategorised record has a null category and the level EDefault.
    virtual void Log(const char* Message, const ILogCategorised::ICategory* pCategory, ILogCategorised::ELogLevel Level,
                     const char* File, std::uint32_t Line) = 0;

    /// Receives the message of ILog::Close.
    virtual void Close(const char* Message) = 0;

    virtual ~ILogHandler() = default;
};

} // namespace QRB
