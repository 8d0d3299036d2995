#pragma once

#include "CapturedOutput.h"

#include <DebugServices/Log.h>

#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

using ELogLevel = QRB::ILogCategorised::ELogLevel;
using ICategory = QRB::ILogCategorised::ICategory;
using enum QRB::ILogCategorised::ELogLevel;

/// Notes each record as "category|level|file:line|message", with "-" for a null category or message.
class VRecordingSink : public QRB::ILogHandler
{
public:
    /// Runs after each record, inside the log's call.
    std::function<void(std::string_view Message)> OnRecord;

    void Log(const char* Message, const ICategory* pCategory, ELogLevel Level, const char* File,
             std::uint32_t Line) override
    {
        std::ostringstream Call;
        Call << (pCategory ? pCategory->Name() : "-") << '|' << Level << '|' << File << ':' << Line << '|'
             << (Message ? Message : "-");
        Note(Call.str());
        if (OnRecord)
        {
            OnRecord(Message);
        }
    }

    void Close(const char* Message) override { Note(std::string("closed: ") + Message); }

    /// The calls received since the last Take.
    std::vector<std::string> Take()
    {
        const std::scoped_lock Lock(m_Mutex);
        return std::exchange(m_Calls, {});
    }

private:
    void Note(std::string Call)
    {
        const std::scoped_lock Lock(m_Mutex);
        m_Calls.push_back(std::move(Call));
    }

    std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
};

/// Categories last as long as the process, so a test that changes or counts them uses names of its own.
class VLogFixture : public testing::Test
{
protected:
    ~VLogFixture() override { Log.SetGlobalLogLevel(EDefault); }

    [[nodiscard]] std::shared_ptr<VRecordingSink> InstallSink()
    {
        auto pSink = std::make_shared<VRecordingSink>();
        Log.InstallLogSinkOnce(pSink);
        return pSink;
    }

    QRB::ILogCategorised& Log = QRB::GlobalLog();
    const ICategory& Net = Log.Category("Net");
    VCapturedOutput Output{std::cout};
};

/// Runs Work(0) to Work(Count - 1) side by side and waits for them.
inline void RunOnThreads(int Count, const std::function<void(int)>& Work)
{
    std::vector<std::jthread> Threads;
    for (int Index = 0; Index < Count; ++Index)
    {
        Threads.emplace_back(Work, Index);
    }
}
