// Times the plug-in in the stand-in host, and prints a Markdown table. With --quick it only shows that it runs.

#include "device_plugin/Studio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>

using namespace ZarnikTest;

namespace
{

template <class TAction>
double MillisecondsOf(TAction Action)
{
    const auto Start = std::chrono::steady_clock::now();
    Action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

void Require(bool Condition, const char* What)
{
    if (!Condition)
        throw std::runtime_error(What);
}

void Measure(const char* SceneName, std::uint32_t Subjects, std::size_t Samples)
{
    // One frame, made once, and sent the moment it is asked for: the time is then the plug-in's, the client's and the
    // socket's rather than that of the server's arithmetic or of the wait for its next frame.
    VScene Scene = MakeScene(FullCast(Subjects));
    Scene.Frame = [Items = Scene.Frame(1)](std::uint32_t) { return Items; };
    VStudio Studio(std::move(Scene));
    Studio.Server->SetRate(10'000);
    Studio.AddDevice();
    Require(Studio.Start(), "The device did not start");

    const double FirstBinding = MillisecondsOf([&] { Studio.Bind(); });
    const double SecondBinding = MillisecondsOf([&] { Studio.Bind(); });
    const std::size_t Models = Studio.Host->Models().size();
    Require(Models > 113 * Subjects, "The binding left models out");

    std::vector<double> Times(Samples);
    for (double& Time : Times)
    {
        Time = MillisecondsOf([&] {
            Require(Studio.Sample(), "The device took no sample");
            Studio.Host->Evaluate();
        });
    }
    std::sort(Times.begin(), Times.end());
    std::printf("| %s | %zu | %.1f | %.1f | %.2f | %.2f |\n", SceneName, Models, FirstBinding, SecondBinding,
                Times[Samples / 2], Times[Samples * 99 / 100]);
}

} // namespace

int main(int Count, char** Arguments)
{
    const bool Quick = Count == 2 && std::string_view(Arguments[1]) == "--quick";
    if (Count > 1 && !Quick)
    {
        std::fprintf(stderr, "Usage: %s [--quick]\n", Arguments[0]);
        return 2;
    }

    try
    {
        std::puts("| plug-in | models | first binding, ms | second binding, ms | sample and evaluation, median ms | "
                  "p99 ms |");
        std::puts("|---|---|---|---|---|---|");
        Measure("stage", 10, Quick ? 5 : 2000);
        Measure("crowd", 100, Quick ? 2 : 300);
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "%s\n", Error.what());
        return 1;
    }
}
