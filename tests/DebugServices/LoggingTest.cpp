/*
 * Tests the stream front end of the log. GlobalLogStream sets the category, level and place for
 * the calling thread's text, which stays pending across calls until a flush or a change of
 * category turns it into one record. The tests cover reentrant and throwing sinks, failed
 * insertions, and use during thread and process exit.
 */
#include "LogFixture.h"

#include <DebugServices/Logging.h>

#include <pthread.h>

#include <barrier>
#include <cstdlib>
#include <stdexcept>

namespace
{

using LoggingDetail::GlobalLogStream;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using LogStream = VLogFixture;

// Logs from its destructor, to test the stream late in the life of a thread or process. The
// category is looked up at construction, and the reference stays valid because categories last as
// long as the process.
struct VLogsWhenDestroyed
{
    const char* Text;
    const ICategory& Category = QRB::GlobalLog().Category("Net");

    ~VLogsWhenDestroyed() { GlobalLogStream(&Category, EWarn, "file", 1) << Text << std::flush; }
};

TEST_F(LogStream, EachFlushOfSomeTextIsOneRecord)
{
    GlobalLogStream(&Net, EError, "file", 1) << "lost " << 3;
    EXPECT_EQ(Output.Take(), "");

    // The first flush sends the pending "lost 3", and the second finds no text and sends nothing.
    // std::endl adds its newline to the text before flushing, hence the blank line in the output.
    GlobalLogStream(&Net, EError, "file", 2) << std::flush << std::flush << "newline" << std::endl;
    GlobalLogStream(&Net, EDebug, "file", 3) << "filtered" << std::flush;
    GlobalLogStream(nullptr, EDebug, "file", 4) << "never filtered" << std::flush;
    EXPECT_EQ(Output.Take(), "Error:Net -> lost 3\nError:Net -> newline\n\nnever filtered\n");
}

TEST_F(LogStream, OnlyAnotherCategoryFlushesPendingText)
{
    const auto pSink = InstallSink();
    GlobalLogStream(&Net, EError, "a", 1) << "one, ";
    // The pending text is kept but the newest tags win, so the joined record carries EWarn and
    // b:2.
    GlobalLogStream(&Net, EWarn, "b", 2) << "two";
    GlobalLogStream(&Log.Category("Disk"), EAlways, "c", 3) << "three";
    GlobalLogStream(nullptr, EError, "d", 4) << "four" << std::flush;
    EXPECT_THAT(pSink->Take(), ElementsAre("Net|3|b:2|one, two", "Disk|1|c:3|three", "-|4|d:4|four"));
}

TEST_F(LogStream, ReusesItsStorageWithoutLeavingOldTextBehind)
{
    const auto pSink = InstallSink();
    std::vector<const void*> Addresses;
    pSink->OnRecord = [&](std::string_view Message) { Addresses.push_back(Message.data()); };

    const std::string Long(5000, 'x');
    GlobalLogStream(&Net, EError, "a", 1) << Long << std::flush << "short" << std::flush;
    ASSERT_THAT(pSink->Take(), ElementsAre("Net|2|a:1|" + Long, "Net|2|a:1|short"));
    // The address is the same for both records, so the short text was written over the long one,
    // and its end must be marked afresh.
    EXPECT_EQ(Addresses[0], Addresses[1]);
}

TEST_F(LogStream, ThreadsKeepTheirTextApartAndDropWhatTheyNeverFlush)
{
    const auto pSink = InstallSink();
    // Makes both threads hold pending text at the same moment; a shared buffer would mix the two
    // beginnings.
    std::barrier BothHaveBegun(2);
    RunOnThreads(2, [&](int Thread) {
        GlobalLogStream(&Net, EError, "a", 1) << "begin " << Thread;
        BothHaveBegun.arrive_and_wait();
        GlobalLogStream(&Net, EError, "a", 2) << " end " << Thread << std::flush << "dropped";
    });
    EXPECT_THAT(pSink->Take(), UnorderedElementsAre("Net|2|a:2|begin 0 end 0", "Net|2|a:2|begin 1 end 1"));
}

TEST_F(LogStream, SinkMayUseTheStreamItself)
{
    const auto pSink = InstallSink();
    pSink->OnRecord = [](std::string_view Message) {
        // The echo is itself a record and calls this closure again; the comparison stops the
        // recursion there. Message still refers to the outer record while the echo is being
        // written.
        if (Message == "a record from the program")
        {
            GlobalLogStream(nullptr, EWarn, "sink", 2) << "echo of " << Message << std::flush << "left pending";
        }
    };
    GlobalLogStream(&Net, EError, "a", 1) << "a record from the program" << std::flush;
    // Inserts nothing: the change from no category to Net is enough to flush "left pending".
    GlobalLogStream(&Net, EError, "a", 3);
    EXPECT_THAT(pSink->Take(), ElementsAre("Net|2|a:1|a record from the program",
                                           "-|4|sink:2|echo of a record from the program", "-|4|sink:2|left pending"));
}

TEST_F(LogStream, KeepsTheCallersTagsWhenTheSinkUsesIt)
{
    const auto pSink = InstallSink();
    pSink->OnRecord = [&](std::string_view) {
        // Changes the stream's tags in the middle of the caller's chain, yet "two" must still
        // carry EError and a:1. The record has to be filtered out, or the sink would call itself
        // without end.
        GlobalLogStream(&Net, EDebug, "sink", 2) << "filtered out" << std::flush;
    };
    GlobalLogStream(&Net, EError, "a", 1) << "one" << std::flush << "two" << std::flush;
    EXPECT_THAT(pSink->Take(), ElementsAre("Net|2|a:1|one", "Net|2|a:1|two"));
}

TEST_F(LogStream, RecoversFromAFailedInsertion)
{
    const auto pSink = InstallSink();
    std::streambuf* const pNothing = nullptr;
    // Inserting a null stream buffer sets badbit. The next GlobalLogStream call clears it, and the
    // change of category still sends "before" with its own tags.
    ASSERT_FALSE(GlobalLogStream(&Net, EError, "a", 1) << "before" << pNothing);
    GlobalLogStream(nullptr, EError, "b", 2) << "after" << std::flush;
    EXPECT_THAT(pSink->Take(), ElementsAre("Net|2|a:1|before", "-|4|b:2|after"));

    // Here the category stays the same and no text is pending, so the call must clear the error
    // without a flush.
    ASSERT_FALSE(GlobalLogStream(nullptr, EError, "c", 3) << pNothing);
    GlobalLogStream(nullptr, EError, "d", 4) << "same category" << std::flush;
    EXPECT_THAT(pSink->Take(), ElementsAre("-|4|d:4|same category"));
}

TEST_F(LogStream, StaysUsableWhenTheSinkThrows)
{
    const auto pSink = InstallSink();
    pSink->OnRecord = [](std::string_view) { throw std::runtime_error("disk full"); };
    // An exception that reached std::ostream would set badbit, so the true result shows that it
    // was stopped earlier.
    EXPECT_TRUE(GlobalLogStream(&Net, EError, "a", 1) << "one" << std::flush << "two" << std::flush);
    EXPECT_THAT(pSink->Take(), ElementsAre("Net|2|a:1|one", "Net|2|a:1|two"));
}

TEST_F(LogStream, WorksInDestructorsAtThreadEnd)
{
    pthread_key_t Key{};
    ASSERT_EQ(pthread_key_create(&Key, [](void* pValue) { delete static_cast<VLogsWhenDestroyed*>(pValue); }), 0);
    RunOnThreads(1, [&](int) {
        // Both are older than the stream.
        thread_local const VLogsWhenDestroyed Local{"thread-local"};
        // Thread-specific values are destroyed after thread_local objects, so this one logs last.
        // The key may be deleted only once the thread has been joined.
        pthread_setspecific(Key, new VLogsWhenDestroyed{"thread-specific"});
        GlobalLogStream(&Net, EWarn, "file", 1) << "running" << std::flush;
    });
    pthread_key_delete(Key);
    EXPECT_EQ(Output.Take(), "Warn:Net -> running\nWarn:Net -> thread-local\nWarn:Net -> thread-specific\n");
}

// Stays null except in the death test's child process, so an ordinary run registers no exit
// handler.
void (*s_pLastExitHandler)(int, void*) = nullptr;

/// The loader finalises the program just before its libraries, so a handler registered now runs after all of them.
[[gnu::destructor]] void RegisterLastExitHandler()
{
    if (s_pLastExitHandler)
    {
        on_exit(s_pLastExitHandler, nullptr);
    }
}

TEST(LogStreamDeathTest, WorksThroughoutExit)
{
    const auto LogAndExit = [] {
        std::cout.rdbuf(std::cerr.rdbuf()); // A death test sees only standard error.
        // Destroyed during std::exit, before the program's finalisers run RegisterLastExitHandler.
        // That gives the order "running", "static", "last".
        static const VLogsWhenDestroyed Static{"static"};
        s_pLastExitHandler = [](int, void*) { const VLogsWhenDestroyed Last{"last"}; };
        GlobalLogStream(nullptr, EWarn, "file", 1) << "running" << std::flush;
        std::exit(0);
    };
    EXPECT_EXIT(LogAndExit(), testing::ExitedWithCode(0),
                testing::Eq("running\nWarn:Net -> static\nWarn:Net -> last\n"));
}

} // namespace
