#include "DebugServices/Logging.h"

#include "DebugServices/Log.h"
#include "ThreadSpecificPtr.h"

#include <cxxabi.h>

#include <istream>
#include <sstream>
#include <tuple>
#include <utility>

namespace DebugServices
{
namespace
{

using ELogLevel = QRB::ILogCategorised::ELogLevel;
using ICategory = QRB::ILogCategorised::ICategory;

/// Collects text and hands it to the global log as one record at each flush.
template <typename TChar, typename TTraits, typename TAllocator>
class VLogStringBuf final : public std::basic_stringbuf<TChar, TTraits, TAllocator>
{
public:
    const ICategory* Category() const { return m_pCategory; }

    void Tag(const ICategory* pCategory, ELogLevel Level, const char* File, std::uint32_t Line)
    {
        m_pCategory = pCategory;
        m_Level = Level;
        m_File = File;
        m_Line = Line;
    }

private:
    int sync() override
    {
        if (this->view().empty())
        {
            return 0;
        }

        // Take the text out first: the sink may write to this same buffer and flush it.
        auto Text = std::move(*this).str();
        const auto [pCategory, Level, File, Line] = std::tuple(m_pCategory, m_Level, m_File, m_Line);
        Deliver(Text.c_str());

        // Unless the sink has begun a record of its own, the caller goes on with its tags and the same storage.
        if (this->view().empty())
        {
            Tag(pCategory, Level, File, Line);
            Text.clear();
            this->str(std::move(Text));
        }
        return 0;
    }

    void Deliver(const char* Text) const
    {
        try
        {
            if (m_pCategory)
            {
                QRB::GlobalLog().LogWithCategory(Text, *m_pCategory, m_Level, m_File, m_Line);
            }
            else
            {
                QRB::GlobalLog().Log(Text, m_File, m_Line);
            }
        }
        catch (const abi::__forced_unwind&)
        {
            throw; // The thread is being cancelled; stopping that aborts the process.
        }
        catch (...)
        {
            // A sink that throws loses this record. Passed on, it would fail the stream and lose the next ones too.
        }
    }

    const ICategory* m_pCategory = nullptr;
    ELogLevel m_Level = ELogLevel::EDefault;
    const char* m_File = nullptr;
    std::uint32_t m_Line = 0;
};

/// Drops its pending text when it is destroyed.
template <typename TChar, typename TTraits = std::char_traits<TChar>, typename TAllocator = std::allocator<TChar>>
class VLogStream final : public std::basic_iostream<TChar, TTraits>
{
public:
    VLogStream() : std::basic_iostream<TChar, TTraits>(nullptr) { this->rdbuf(&m_Buffer); }

    void Prepare(const ICategory* pCategory, ELogLevel Level, const char* File, std::uint32_t Line)
    {
        if (pCategory != m_Buffer.Category())
        {
            m_Buffer.pubsync(); // Not flush(), which does nothing after a failed insertion.
        }
        m_Buffer.Tag(pCategory, Level, File, Line);

        // One failed insertion, the caller's or the sink's, must not silence the thread for good.
        this->clear();
    }

private:
    VLogStringBuf<TChar, TTraits, TAllocator> m_Buffer;
};

VThreadSpecificPtr<VLogStream<char>> s_pLogStream;

} // namespace
} // namespace DebugServices

std::ostream& LoggingDetail::GlobalLogStream(const QRB::ILogCategorised::ICategory* pCategory,
                                             QRB::ILogCategorised::ELogLevel Level, const char* File,
                                             std::uint32_t Line)
{
    auto& Stream = DebugServices::s_pLogStream.GetOrCreate();
    Stream.Prepare(pCategory, Level, File, Line);
    return Stream;
}
