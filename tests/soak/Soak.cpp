// Usage: soak SECONDS
//
// Streams the stage scene as fast as the server can, while the reader dawdles and switches modes, the cast changes, and
// the server is killed and restarted. Checks every value of every frame read, and that the process does not grow.

#include "support/Clients.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

using namespace ZarnikHalvoraSDK::CPP;
using namespace ZarnikTest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{

constexpr double FullRate = 1e6;
// Set again before each round, so it limits one round and not the whole run.
constexpr unsigned int HangSeconds = 60;
constexpr double AllowedGrowthMiB = 8;

// Leaves through _Exit, so no destructor or exit handler runs and a failure cannot hang while
// joining the threads of a live client or server. Buffered output is not flushed on that path
// either; main must flush stdout itself before its last checks.
void Require(bool Condition, const char* What)
{
    if (Condition)
        return;
    std::fprintf(stderr, "Failed: %s\n", What);
    std::_Exit(1);
}

// Compares bit for bit in effect, with no tolerance. N is deduced from both arguments, so arrays
// of different lengths do not compile.
template <std::size_t N>
bool Equal(const double (&Values)[N], const std::array<double, N>& Expected)
{
    return std::equal(Expected.begin(), Expected.end(), Values);
}

class VSoak
{
public:
    /// One life of the server.
    void Round()
    {
        // The first life is given port 0, and the port it reports is kept. Later lives ask for
        // that same port, and Disconnect dials it once no server is left there.
        VTestServer Server(MakeScene(Casts[0]), {.Rate = FullRate, .Port = Port});
        Port = Server.Port();
        Require(ConnectForEverything(Stream, Server) && FetchFresh(Stream, Server), "connect");

        // Modes repeat every three phases and casts every two, so six phases pair each mode with
        // each cast once. Phases 0 to 2 read quickly and 3 to 5 slowly, which also gives each mode
        // one quick and one slow turn.
        for (unsigned int Phase = 0; Phase < 6; ++Phase)
        {
            // Rounds end in different modes.
            Require(Stream.SetStreamMode(StreamMode::Enum((Phase + Rounds) % 3)) == Result::Success, "switch the mode");
            const VCast& Cast = Casts[Phase % 2];
            Server.SetScene(MakeScene(Cast));
            Read(Cast, Phase >= 3);
        }

        FramesSent += Server.FrameNumber();
        Server.Die();
        // Polled, because GetFrame may still succeed for a moment after the server has gone.
        Require(Eventually([&] { return Stream.GetFrame() == Result::NotConnected; }), "notice the server's death");
        ++Rounds;
    }

    // Call it after a Round has returned: it needs the port of that round and relies on its server
    // being gone.
    void Disconnect()
    {
        // Only a new attempt lets go of a lost connection.
        Require(Stream.Connect("127.0.0.1:" + std::to_string(Port)) == Result::ClientConnectionFailed,
                "fail to connect");
    }

    unsigned long Rounds = 0, FramesSent = 0, FramesChecked = 0;

private:
    /// Reads for a moment, and at least until the new cast has arrived.
    void Read(const VCast& Expected, bool Slowly)
    {
        bool Arrived = false;
        // Has no deadline of its own while the new cast is missing; the alarm set in main ends the
        // process then.
        for (const auto End = Clock::now() + 100ms; !Arrived || Clock::now() < End;)
        {
            const unsigned int Previous = Stream.GetFrameNumber().Count;
            const Result::Enum Code = Stream.GetFrame();
            Require(Code != Result::NotConnected, "stay connected");
            if (Code == Result::Success)
            {
                // Numbers may skip, since a slow reader misses frames, but a successful fetch must
                // not repeat one or go back.
                Require(Stream.GetFrameNumber().Count > Previous, "frame numbers rise");
                // The first subject's name tells the casts apart: a match gives false, index 0,
                // and a mismatch gives true, index 1. The two casts must therefore begin with
                // different subjects.
                const VCast& Shown = Casts[Stream.GetSubjectName(0).Name.Text() != Casts[0].Subjects[0].Name];
                // Frames of the old cast are fine until the first new one arrives, and an error
                // after that.
                Require(!Arrived || &Shown == &Expected, "an old cast does not come back");
                Arrived = &Shown == &Expected;
                Check(Shown, Stream.GetFrameNumber().Count);
            }
            std::this_thread::sleep_for(Slowly ? 20ms : 10us);
        }
    }

    // Works out the expected values from the frame number and the identifiers alone, so skipped
    // frames need no bookkeeping.
    void Check(const VCast& Cast, unsigned int Frame)
    {
        Require(Stream.GetSubjectCount().Count == Cast.Subjects.size(), "subject count");
        for (const VSubject& Subject : Cast.Subjects)
        {
            // Identifiers are not stored with the segments; they are counted from 1 in list order,
            // as for the markers below.
            for (std::uint32_t ID = 1; const auto& Segment : Subject.Segments)
            {
                const auto Local = LocalPose(Frame, Subject.ID, ID), Global = GlobalPose(Frame, Subject.ID, ID);
                Require(Equal(Stream.GetSegmentLocalTranslation(Subject.Name, Segment.Name).Value, Local.Translation) &&
                            Equal(Stream.GetSegmentLocalRotationMatrix(Subject.Name, Segment.Name).Rotation,
                                  Local.Rotation) &&
                            Equal(Stream.GetSegmentGlobalTranslation(Subject.Name, Segment.Name).Value,
                                  Global.Translation) &&
                            Equal(Stream.GetSegmentGlobalRotationMatrix(Subject.Name, Segment.Name).Rotation,
                                  Global.Rotation),
                        "segment pose");
                ++ID;
            }
            for (std::uint32_t ID = 1; const std::string& Marker : Subject.Markers)
                Require(Equal(Stream.GetMarkerGlobalTranslation(Subject.Name, Marker).Value,
                              MarkerPosition(Frame, Subject.ID, ID++)),
                        "marker");
        }
        for (unsigned int Index = 0; Index < Cast.UnlabeledMarkers; ++Index)
            Require(Equal(Stream.GetUnlabeledMarkerGlobalTranslation(Index).Value, UnlabeledPosition(Frame, Index)),
                    "unlabeled marker");
        ++FramesChecked;
    }

    /// They share most subjects, at different places in the lists.
    const VCast Casts[2] = {FullCast(10), FullCast(9, 4)};
    // Outlives the servers, so one client goes through all the reconnections, and what it fails to
    // release adds up.
    Client Stream;
    std::uint16_t Port = 0;
};

double ResidentMiB()
{
    return static_cast<double>(ResidentBytes()) / (1024 * 1024);
}

} // namespace

int main(int ArgumentCount, char** Arguments)
{
    Require(ArgumentCount == 2, "usage: soak SECONDS");
    const auto Start = Clock::now();
    const std::chrono::seconds Duration(std::stoi(Arguments[1]));

    VSoak Soak;
    // Runs at least one round, even when End has already passed, and lets a round that has begun
    // finish.
    const auto RunUntil = [&](Clock::time_point End) {
        do
        {
            alarm(HangSeconds); // A hang ends the process by signal.
            Soak.Round();
        } while (Clock::now() < End);
        Soak.Disconnect();
        std::this_thread::sleep_for(100ms); // The system lists a joined thread for a moment longer.
    };

    // Whole seconds: 10 gives a warm-up of 3 s, while 1 gives 1 * 3 / 10 = 0 and so a single
    // round.
    RunUntil(Start + Duration * 3 / 10);
    const double WarmMiB = ResidentMiB();
    // Taken after Disconnect, as the final counts are, so both are measured with no connection
    // open.
    const std::size_t Threads = ThreadCount(), Descriptors = DescriptorCount();
    RunUntil(Start + Duration);

    std::printf("%lu server lives, %lu frames sent, %lu read and checked\n", Soak.Rounds, Soak.FramesSent,
                Soak.FramesChecked);
    std::printf("after warm-up and at the end: %.1f and %.1f MiB, %zu and %zu threads, %zu and %zu descriptors\n",
                WarmMiB, ResidentMiB(), Threads, ThreadCount(), Descriptors, DescriptorCount());
    std::fflush(stdout);
    Require(ThreadCount() == Threads && DescriptorCount() == Descriptors, "threads and descriptors stay flat");
    // Sanitizers hold on to freed memory.
    Require(IsSanitized() || ResidentMiB() < WarmMiB + AllowedGrowthMiB, "memory stays flat");
}
