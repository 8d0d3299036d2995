// Measures the exported class against the test server and prints rows of a Markdown table.

#include "Measuring.h"
#include "support/Clients.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>

#include <sched.h>

using namespace ZarnikHalvoraSDK::CPP;
using namespace ZarnikTest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{

struct VSize
{
    // Doubles as the Google Benchmark name in MeasureQueries, and is the key under which the
    // results are looked up again.
    const char* Name;
    std::uint32_t Subjects;
    // The largest acceptable ratio of the library's median latency to the floor's, not a time.
    double LatencyTarget;
};

constexpr VSize Solo{"solo", 1, 2}, Stage{"stage", 10, 3}, Crowd{"crowd", 100, 2};

struct VEffort
{
    // Repeats of both the latency and the query measurement; the printed figures are medians over
    // these runs.
    int Runs;
    int Frames;
    double QuerySeconds;
    // The whole length of the push measurement, both halves together.
    Clock::duration PushTime;
};

/// Keeps this thread, and every thread that it starts meanwhile, on the core that it is on.
class VOneCore
{
public:
    VOneCore()
    {
        cpu_set_t One{};
        CPU_SET(sched_getcpu(), &One);
        // The old mask has to be saved before the new one is set, because the destructor puts it
        // back. Linux threads inherit the mask of the thread that creates them, which is how the
        // pin reaches threads started later.
        Require(sched_getaffinity(0, sizeof Before, &Before) == 0 && sched_setaffinity(0, sizeof One, &One) == 0,
                "pin");
    }

    ~VOneCore() { sched_setaffinity(0, sizeof Before, &Before); }

private:
    cpu_set_t Before{};
};

/// Hands a value from one thread to another.
template <typename T>
class VMailbox
{
public:
    // There is a single slot, so a second Put before a Take replaces the first value. Callers must
    // hand over in lockstep if each value counts.
    void Put(T Value)
    {
        {
            const std::scoped_lock Lock(Mutex);
            Held = Value;
        }
        Filled.notify_one();
    }

    T Take()
    {
        std::unique_lock Lock(Mutex);
        Filled.wait(Lock, [this] { return Held.has_value(); });
        // Emptying the slot while the lock is held makes each value go to one Take; the next Take
        // waits for a new Put.
        return *std::exchange(Held, std::nullopt);
    }

private:
    std::mutex Mutex;
    std::condition_variable Filled;
    std::optional<T> Held;
};

void AwaitStreaming(VTestServer& Server)
{
    // The request travels over a socket, so the server may learn of it later than the client's
    // call returns. A frame ticked before that could be missed.
    Require(Server.Await([](const auto& Requests) { return Requests.Streaming; }), "start streaming");
}

/// Leaves the server stalled, and the client streaming with the last frame fetched.
void StartStreaming(Client& Stream, VTestServer& Server)
{
    Require(ConnectForEverything(Stream, Server) && Stream.SetStreamMode(StreamMode::Streaming) == Result::Success,
            "connect");
    AwaitStreaming(Server);
    Server.Stall();
    Server.Tick();
    // Earlier frames may still be on their way, so fetching goes on until the numbers agree. A
    // fetch without a new frame is tolerated; only a lost connection fails.
    while (Stream.GetFrameNumber().Count != Server.FrameNumber())
        Require(Stream.GetFrame() != Result::NotConnected, "fetch");
}

// ---- Latency

struct VLatencies
{
    std::vector<double> Medians, Tails; ///< In microseconds, one for each run.

    /// Times from just before the server's write until Receive returns on another thread.
    void Run(VTestServer& Server, int Frames, const std::function<void()>& Receive)
    {
        // With 500 frames this is 50: the loops run from -50 to 499, and only the 500 from 0 on
        // are recorded. With 5 frames it is 0.
        const int WarmUp = Frames / 10;
        // Declared before the reader thread, which is joined at the end of Run, so the mailbox
        // outlives its user.
        VMailbox<Clock::time_point> Arrival;
        const std::jthread Reader([&] {
            // This must count exactly as the ticking loop below does. One pass more would wait for
            // a frame that is never sent, and one fewer would leave Take waiting.
            for (int Frame = -WarmUp; Frame < Frames; ++Frame)
            {
                Receive();
                Arrival.Put(Clock::now());
            }
        });

        std::vector<double> Times;
        for (int Frame = -WarmUp; Frame < Frames; ++Frame)
        {
            std::this_thread::sleep_for(500us); // Lets the reader get back to waiting.
            const Clock::time_point Written = Server.Tick();
            // Taking the arrival before the next tick keeps one frame in flight, so each time
            // belongs to its own write.
            const double Time = (Arrival.Take() - Written) / 1.0us;
            if (Frame >= 0)
                Times.push_back(Time);
        }
        Medians.push_back(Quantile(Times, 0.5));
        // Of 500 sorted times this picks index 495.
        Tails.push_back(Quantile(Times, 0.99));
    }
};

void RunLibrary(VLatencies& Latencies, const VScene& Scene, int Frames)
{
    VTestServer Server(Scene);
    Client Stream;
    StartStreaming(Stream, Server);
    // NoFrame just repeats the call. Any other result, even a failure, ends the wait and is timed
    // as an arrival, hence the check of the frame number after the run.
    Latencies.Run(Server, Frames, [&] {
        while (Stream.GetFrame() == Result::NoFrame)
            ;
    });
    Require(Stream.GetFrameNumber().Count == Server.FrameNumber(), "follow the server");
}

/// The least that any client must do: one thread reads each packet into a reused buffer and wakes another.
void RunFloor(VLatencies& Latencies, const VScene& Scene, int Frames)
{
    VTestServer Server(Scene, {.Rate = 0});
    const VSocket Socket = VSocket::Connect(Server.Port());
    VBytes Packet;
    const VBytes Request =
        PacketOf(Make<ZarnikCGStream::VObjectEnums>(AllServerTypes()), Make<ZarnikCGStream::VRequestFrame>(true));
    // The server's first packet is read here, before the thread below starts; from then on that
    // thread alone uses Packet.
    Require(Socket.ReceivePacket(Packet) && Socket.Send(Request), "connect");
    AwaitStreaming(Server);

    VMailbox<bool> Received;
    const std::jthread Bare([&] {
        while (Socket.ReceivePacket(Packet))
            Received.Put(true);
    });
    Latencies.Run(Server, Frames, [&] { Received.Take(); });
    // The loop in Bare ends only when ReceivePacket fails, and its jthread joins on leaving this
    // function. Ending the server first keeps that join from waiting forever.
    Server.Die();
}

void MeasureLatency(const VSize& Size, const VEffort& Effort)
{
    // Comes first so that the server, client and reader threads created below all inherit the one
    // core.
    const VOneCore Pinned;
    const VScene Scene = MakeScene(FullCast(Size.Subjects));
    VLatencies Library, Floor;
    for (int Run = 0; Run < Effort.Runs; ++Run)
    {
        // Floor and library take turns within each run, so a slow drift of the machine touches
        // both sides of the ratio.
        RunFloor(Floor, Scene, Effort.Frames);
        RunLibrary(Library, Scene, Effort.Frames);
    }

    // Medians of the runs' medians: with five runs, the third smallest. A library median of 30 µs
    // over a floor of 20 µs gives 1.50.
    const double Median = Quantile(Library.Medians, 0.5), FloorMedian = Quantile(Floor.Medians, 0.5);
    std::printf("| median latency / floor, %s | %.2f: %.0f / %.0f µs (p99 %.0f / %.0f µs) | %g or less |\n", Size.Name,
                Median / FloorMedian, Median, FloorMedian, Quantile(Library.Tails, 0.5), Quantile(Floor.Tails, 0.5),
                Size.LatencyTarget);
}

// ---- Queries

/// Asks by name for every segment's local pose and global position and for every marker. Returns how often it asked.
std::size_t ReadEverything(const Client& Stream, const VCast& Cast)
{
    std::size_t Queries = 0;
    const auto Check = [&](const auto& Reply) {
        Require(Reply.Result == Result::Success && !Reply.Occluded, "answer a query");
        // Three for each segment and one for each marker: 20 segments and 40 markers make 100.
        ++Queries;
    };
    for (const VSubject& Subject : Cast.Subjects)
    {
        for (const VSubject::VSegment& Segment : Subject.Segments)
        {
            Check(Stream.GetSegmentLocalTranslation(Subject.Name, Segment.Name));
            Check(Stream.GetSegmentLocalRotationQuaternion(Subject.Name, Segment.Name));
            Check(Stream.GetSegmentGlobalTranslation(Subject.Name, Segment.Name));
        }
        for (const std::string& Marker : Subject.Markers)
            Check(Stream.GetMarkerGlobalTranslation(Subject.Name, Marker));
    }
    return Queries;
}

/// Each pass reads a new frame, so whatever a first query has to set up is counted.
void Queries(benchmark::State& State, const VSize& Size)
{
    const VCast Cast = FullCast(Size.Subjects);
    VTestServer Server(MakeScene(Cast));
    Client Stream;
    StartStreaming(Stream, Server);

    std::size_t Count = 0;
    while (State.KeepRunning())
    {
        Server.Tick();
        // Ticking and fetching stay outside the timed span, which covers the queries alone.
        Require(Eventually([&] { return Stream.GetFrame() == Result::Success; }), "fetch");
        const auto Start = Clock::now();
        Count = ReadEverything(Stream, Cast);
        State.SetIterationTime((Clock::now() - Start) / 1.0s);
    }
    // Every pass asks the same queries, so the last count stands for all. VQueryCosts divides by
    // it.
    State.counters["queries"] = static_cast<double>(Count);
}

struct VQueryCosts : benchmark::BenchmarkReporter
{
    // Returning false would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        // The adjusted time is that of one pass, in nanoseconds by default: 500,000 ns over 1,000
        // queries gives 500 ns. The function name leaves out suffixes such as the minimum time, so
        // it equals VSize::Name.
        for (const Run& Done : Runs)
            Nanoseconds[Done.run_name.function_name].push_back(Done.GetAdjustedRealTime() /
                                                               Done.counters.at("queries"));
    }

    std::map<std::string, std::vector<double>> Nanoseconds;
};

void MeasureQueries(const VEffort& Effort)
{
    const VOneCore Pinned;
    for (const VSize& Size : {Solo, Crowd})
        benchmark::RegisterBenchmark(Size.Name, Queries, Size)->UseManualTime()->MinTime(Effort.QuerySeconds);
    VQueryCosts Costs;
    // The benchmarks are registered once and run repeatedly; each round adds one figure per size
    // to Costs.
    for (int Run = 0; Run < Effort.Runs; ++Run)
        benchmark::RunSpecifiedBenchmarks(&Costs);

    const double InCrowd = Quantile(Costs.Nanoseconds.at(Crowd.Name), 0.5),
                 Alone = Quantile(Costs.Nanoseconds.at(Solo.Name), 0.5);
    std::printf("| one query by name, crowd / solo | %.2f: %.0f / %.0f ns | 2 or less |\n", InCrowd / Alone, InCrowd,
                Alone);
}

// ---- Throughput

/// A client that fell behind would show as a backlog, and once the socket is full as a server held below its rate.
void MeasurePush(const VEffort& Effort)
{
    const VCast Cast = FullCast(Crowd.Subjects);
    VTestServer Server(MakeScene(Cast));
    Client Stream;
    StartStreaming(Stream, Server);

    const std::uint32_t First = Server.FrameNumber();
    const auto Start = Clock::now();
    // The server was left stalled, so frames start to flow by themselves only here, after the
    // first number and the start time are noted.
    Server.SetRate(240);
    unsigned int Read = 0, Backlog[2] = {};
    for (const int Half : {0, 1})
    {
        // With 10 s the halves end 5 s and 10 s after Start. Both deadlines count from Start, so
        // an overrun of the first does not lengthen the whole.
        while (Clock::now() < Start + Effort.PushTime * (Half + 1) / 2)
        {
            if (Stream.GetFrame() != Result::Success)
                continue;
            ReadEverything(Stream, Cast);
            ++Read;
        }
        // How many frames the server is ahead of the last one fetched. A backlog that grows from
        // the first half to the second means the client cannot keep up.
        Backlog[Half] = Server.FrameNumber() - Stream.GetFrameNumber().Count;
    }

    // Frames the server produced, whether or not they were read, so that Sent over the elapsed
    // time shows the rate it really held.
    const unsigned int Sent = Server.FrameNumber() - First;
    std::printf("| crowd pushed at 240 Hz, unpinned | %.0f Hz, %u of %u frames read whole; %u behind halfway, %u at "
                "the end | no growing backlog |\n",
                Sent / std::chrono::duration<double>(Clock::now() - Start).count(), Read, Sent, Backlog[0], Backlog[1]);
}

} // namespace

int main(int ArgumentCount, char** Arguments)
{
    const bool Quick = IsQuickRun(ArgumentCount, Arguments);
    const VEffort Effort = Quick ? VEffort{1, 5, 0.0001, 200ms} : VEffort{5, 500, 0.2, 10s};

    for (const VSize& Size : {Solo, Stage, Crowd})
        MeasureLatency(Size, Effort);
    MeasureQueries(Effort);
    // The pins of the earlier measurements ended with their functions, so server and client may
    // use separate cores here.
    MeasurePush(Effort);
}
