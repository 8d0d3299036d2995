/*
 * Tests the global log's filtering, category registry, sinks and thread safety. The log and its
 * categories are shared by the whole process; the fixture resets only the global level. A record
 * goes to the installed sink if there is one, and otherwise to standard output, which the fixture
 * captures. The log does not keep a sink alive, so a sink leaves with the test that owns it.
 */
#include "LogFixture.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

using GlobalLog = VLogFixture;

TEST_F(GlobalLog, PrintsOneLineForEachLevelThatHasAName)
{
    // Lets even level 6 through the filter, so its empty output can only come from the level
    // having no name.
    Log.SetGlobalLogLevel(ELogLevel{6});
    const std::pair<ELogLevel, std::string> Cases[] = {
        {EAlways, "Always:Net -> lost\n"},
        {EError, "Error:Net -> lost\n"},
        {EWarn, "Warn:Net -> lost\n"},
        {EDefault, "Default:Net -> lost\n"},
        {EDebug, "Debug:Net -> lost\n"},
        {ELogLevel{0}, ""},
        {ELogLevel{6}, ""},
    };
    for (const auto& [Level, Expected] : Cases)
    {
        Log.LogWithCategory("lost", Net, Level, "file", 1);
        EXPECT_EQ(Output.Take(), Expected) << "level " << Level;
    }
}

TEST_F(GlobalLog, PrintsUncategorisedRecordsUnfilteredAndSkipsNullMessages)
{
    // The strictest named level still lets "plain" through, because a record without a category is
    // not filtered.
    Log.SetGlobalLogLevel(EAlways);
    Log.Log(nullptr, "file", 1);
    Log.LogWithCategory(nullptr, Net, EAlways, "file", 2);
    Log.Log("plain", "file", 3);
    EXPECT_EQ(Output.Take(), "plain\n");
}

TEST_F(GlobalLog, FiltersByTheGlobalLevelUntilACategoryStopsFollowingIt)
{
    const ICategory& Category = Log.Category("Filtered");
    // Logs once at each named level and counts the printed lines, so the result is the number of
    // levels that pass.
    const auto LevelsThatPass = [&] {
        for (const ELogLevel Level : {EAlways, EError, EWarn, EDefault, EDebug})
        {
            Log.LogWithCategory("text", Category, Level, "file", 1);
        }
        return std::ranges::count(Output.Take(), '\n');
    };
    // The default level admits all but EDebug.
    EXPECT_EQ(LevelsThatPass(), 4);

    Log.SetGlobalLogLevel(EDebug);
    EXPECT_EQ(Log.GlobalLogLevel(), EDebug);
    EXPECT_EQ(Category.LocalLevel(), EDefault);
    EXPECT_EQ(LevelsThatPass(), 5);

    // Stores a local level without applying it: the category still follows the global EDebug, so
    // all 5 levels pass.
    Log.SetLogLevel("Filtered", EError);
    ELogLevel Local{};
    EXPECT_TRUE(Log.LogLevel("Filtered", Local));
    EXPECT_EQ(Local, EError);
    EXPECT_TRUE(Log.UsingGlobalLogLevel("Filtered"));
    EXPECT_EQ(LevelsThatPass(), 5);

    // Now the stored EError counts, and only EAlways and EError pass.
    Log.UseGlobalLogLevel("Filtered", false);
    EXPECT_FALSE(Log.UsingGlobalLogLevel("Filtered"));
    EXPECT_EQ(LevelsThatPass(), 2);

    Log.UseGlobalLogLevel("Filtered", true);
    EXPECT_EQ(LevelsThatPass(), 5);
}

TEST_F(GlobalLog, NumbersCategoriesAsTheyAreRegisteredAndListsThemSorted)
{
    std::vector<std::string> Expected;
    // Indices run on from the number of categories that exist, so this count is the index the next
    // one will get.
    const auto First = static_cast<std::int32_t>(Log.CategoryNames(Expected));

    // Queries for an unknown name leave the output alone and register nothing. Otherwise "Unknown"
    // would take the index that "b" gets below.
    ELogLevel Untouched = EWarn;
    EXPECT_FALSE(Log.LogLevel("Unknown", Untouched));
    EXPECT_EQ(Untouched, EWarn);
    EXPECT_FALSE(Log.UsingGlobalLogLevel("Unknown"));
    EXPECT_FALSE(Log.HasCategory("Unknown"));

    // Category, SetLogLevel and UseGlobalLogLevel each register a new name, so b, a and Z get
    // First, First + 1 and First + 2. Looking them up in another order does not change that.
    const ICategory& Oldest = Log.Category("b");
    Log.SetLogLevel("a", EError);
    Log.UseGlobalLogLevel("Z", false);
    EXPECT_TRUE(Log.HasCategory("a"));
    EXPECT_EQ(Log.Category("Z").Index(), First + 2);
    EXPECT_EQ(Log.Category("a").Index(), First + 1);
    EXPECT_EQ(Oldest.Index(), First);
    EXPECT_EQ(&Log.Category("b"), &Oldest);

    // The order is by character code, so "Z" comes before "a".
    Expected.insert(Expected.end(), {"Z", "a", "b"});
    std::ranges::sort(Expected);
    // The stale entries must all go: the call replaces the vector's contents rather than adding to
    // them.
    std::vector<std::string> Names(100, "stale");
    EXPECT_EQ(Log.CategoryNames(Names), Expected.size());
    EXPECT_EQ(Names, Expected);
}

TEST_F(GlobalLog, SinkReceivesAllThatPassesTheFilterEvenIfItHasNoLine)
{
    const auto pSink = InstallSink();
    Log.Log("plain", "a", 1);
    Log.Log(nullptr, "b", 2);
    Log.LogWithCategory("lost", Net, EError, "c", 3);
    // A null message and a nameless level would print no line, yet the sink gets both. Level -1
    // passes because it lies below the limit.
    Log.LogWithCategory(nullptr, Net, ELogLevel{-1}, "d", 4);
    Log.LogWithCategory("filtered", Net, EDebug, "e", 5);
    EXPECT_THAT(pSink->Take(), ElementsAre("-|4|a:1|plain", "-|4|b:2|-", "Net|2|c:3|lost", "Net|-1|d:4|-"));
    EXPECT_EQ(Output.Take(), "");
}

TEST_F(GlobalLog, SinkServesUntilItIsReplacedClosedOrDestroyed)
{
    const auto pReplaced = InstallSink();
    // Replaces the first sink without telling it: pReplaced receives neither a record nor a
    // closing message.
    const auto pClosed = InstallSink();
    Log.Log("one", "file", 1);
    // Close also detaches the sink, so the second Close reaches nobody and "two" is printed.
    Log.Close("bye");
    Log.Close("nobody listens");
    Log.Log("two", "file", 2);

    auto pDestroyed = InstallSink();
    pDestroyed.reset();
    Log.Log("three", "file", 3);

    EXPECT_THAT(pReplaced->Take(), IsEmpty());
    EXPECT_THAT(pClosed->Take(), ElementsAre("-|4|file:1|one", "closed: bye"));
    EXPECT_EQ(Output.Take(), "two\nthree\n");
}

TEST_F(GlobalLog, SinkOutlivesItsCallAndMayUseTheLogWhileItRunsAndDies)
{
    // The deleter logs too, which shows that the log can be used while it lets go of a sink.
    std::shared_ptr<VRecordingSink> pSink(new VRecordingSink, [this](VRecordingSink* pDying) {
        delete pDying;
        Log.Log("destroyed", "file", 1);
    });
    pSink->OnRecord = [&](std::string_view) {
        // Drops the last reference outside the log while this closure, a member of the sink, is
        // still running. The log must hold its own reference until the call returns, so
        // "destroyed" comes after "still running".
        pSink.reset();
        Log.Close("bye");
        Log.Log("still running", "file", 2);
    };
    Log.InstallLogSinkOnce(pSink);

    Log.Log("text", "file", 3);
    EXPECT_EQ(Output.Take(), "still running\ndestroyed\n");
}

TEST_F(GlobalLog, LinesFromManyThreadsNeverInterleave)
{
    RunOnThreads(4, [&](int Thread) {
        const std::string Name = 'T' + std::to_string(Thread);
        for (int Round = 0; Round < 500; ++Round)
        {
            // Each thread also looks up its category on every round, so lookups race with
            // printing. The capture has no lock; only the log can keep the lines whole.
            Log.LogWithCategory(Name.c_str(), Log.Category(Name), EWarn, "file", 1);
            Log.Log("plain", "file", 2);
        }
    });

    std::map<std::string, int> Counts;
    std::istringstream Lines(Output.Take());
    for (std::string Line; std::getline(Lines, Line);)
    {
        // A torn or mixed line would show up as an unexpected key. The plain lines add up to 4 *
        // 500 = 2000.
        ++Counts[Line];
    }
    const std::map<std::string, int> Expected = {{"Warn:T0 -> T0", 500},
                                                 {"Warn:T1 -> T1", 500},
                                                 {"Warn:T2 -> T2", 500},
                                                 {"Warn:T3 -> T3", 500},
                                                 {"plain", 2000}};
    EXPECT_EQ(Counts, Expected);
}

TEST_F(GlobalLog, LosesNoRecordWhileSinksAndLevelsChange)
{
    const ICategory& Category = Log.Category("Churn");
    std::atomic<int> Received = 0;
    {
        const std::jthread Churn([&](const std::stop_token& Stop) {
            for (bool Odd = false; !Stop.stop_requested(); Odd = !Odd)
            {
                // Each sink lives for one round, so records race with its installation, its
                // closing and its destruction.
                const auto pSink = std::make_shared<VRecordingSink>();
                pSink->OnRecord = [&](std::string_view) { ++Received; };
                Log.InstallLogSinkOnce(pSink);
                // The levels alternate between EWarn and EDebug. Both admit EError, so no record
                // may be filtered out.
                Log.SetGlobalLogLevel(Odd ? EWarn : EDebug);
                Log.SetLogLevel("Churn", Odd ? EDebug : EWarn);
                Log.UseGlobalLogLevel("Churn", Odd);
                if (Odd)
                {
                    Log.Close("bye");
                }
            }
        });
        RunOnThreads(4, [&](int) {
            for (int Round = 0; Round < 2000; ++Round)
            {
                Log.LogWithCategory("text", Category, EError, "file", 1);
            }
        });
    }
    // The inner scope has joined every thread by now. Each of the 4 * 2000 records was either
    // counted by a sink or printed.
    EXPECT_EQ(Received + std::ranges::count(Output.Take(), '\n'), 8000);
}

} // namespace
