// Lists a server's subjects, then prints where they are and what its force plates feel for three seconds.

#include <ZarnikHalvoraSDK_CPP/Client.h>

#include <chrono>
#include <cstdio>

using namespace ZarnikHalvoraSDK::CPP;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{

/// Keeps up with the stream for a while. False when it stops.
bool Follow(Client& Stream, Clock::duration Duration)
{
    // The clock is checked only between fetches, so the last one may overrun the end. Fetching
    // without pause keeps the client at the newest frames, and the last one fetched is what the
    // print functions then read.
    for (const auto End = Clock::now() + Duration; Clock::now() < End;)
    {
        if (Stream.GetFrame() != Result::Success)
            return false;
    }
    return true;
}

void PrintSubjects(const Client& Stream)
{
    std::printf("Streaming at %g Hz\n", Stream.GetFrameRate().Value);
    for (unsigned int Index = 0; Index < Stream.GetSubjectCount().Count; ++Index)
    {
        // The index serves only to get the name; the other queries take the name.
        const std::string Subject = Stream.GetSubjectName(Index).Name;
        std::printf("Subject %s: %u segments, %u markers\n", Subject.c_str(), Stream.GetSegmentCount(Subject).Count,
                    Stream.GetMarkerCount(Subject).Count);
    }
}

void PrintFrame(const Client& Stream)
{
    std::printf("frame %4u", Stream.GetFrameNumber().Count);
    for (unsigned int Index = 0; Index < Stream.GetSubjectCount().Count; ++Index)
    {
        const std::string Subject = Stream.GetSubjectName(Index).Name;
        const Reply_Vector Root =
            Stream.GetSegmentGlobalTranslation(Subject, Stream.GetSubjectRootSegmentName(Subject).Name);
        // A query can succeed for a segment that is occluded in this frame, so both are checked
        // before the position is used.
        if (Root.Result == Result::Success && !Root.Occluded)
            std::printf("   %s at (%7.1f, %7.1f, %6.1f)", Subject.c_str(), Root.Value[0], Root.Value[1], Root.Value[2]);
        else
            std::printf("   %s is not seen", Subject.c_str());
    }
    for (unsigned int Plate = 0; Plate < Stream.GetForcePlateCount().Count; ++Plate)
    {
        const Reply_StaticVector Force = Stream.GetGlobalForceVector(Plate);
        // A plate without a force vector is left out of the line, whereas an unseen subject is
        // still named.
        if (Force.Result == Result::Success)
            std::printf("   plate %u: (%5.1f, %5.1f, %5.1f) N", Plate, Force.Value[0], Force.Value[1], Force.Value[2]);
    }
    std::printf("\n");
}

} // namespace

int main(int ArgumentCount, char** Arguments)
{
    // The first argument names the server; without one, this machine is tried.
    const char* Host = ArgumentCount > 1 ? Arguments[1] : "localhost";

    Client Stream;
    if (Stream.Connect(Host) != Result::Success)
    {
        std::fprintf(stderr, "No capture server answers at %s.\n", Host);
        return 1;
    }
    // Segment data feeds the root positions and device data the force plates.
    Stream.EnableSegmentData();
    Stream.EnableDeviceData();
    Stream.SetStreamMode(StreamMode::Streaming);

    // The first half second also lets the server catch up with what has just been enabled.
    for (int Line = 0; Line < 6; ++Line)
    {
        // Six rounds of 500 ms make the three seconds. Fetching comes before printing, so there is
        // a frame to read from.
        if (!Follow(Stream, 500ms))
        {
            std::fprintf(stderr, "The server at %s sends no frames.\n", Host);
            return 1;
        }
        // Waits for the first round because the subjects and their counts come from the stream.
        if (Line == 0)
            PrintSubjects(Stream);
        PrintFrame(Stream);
    }
    return 0;
}
