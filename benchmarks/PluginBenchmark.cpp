// Times the plug-in in the stand-in host, and prints rows of a Markdown table.

#include "Measuring.h"
#include "device_plugin/Studio.h"

#include <chrono>
#include <cstdio>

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

struct VSize
{
    const char* Name;
    std::uint32_t Subjects;
    const char* SampleTarget;
    const char* BindingTarget;
};

void Measure(const VSize& Size, std::size_t Samples)
{
    // One frame, made once, and sent the moment it is asked for: the time is then the plug-in's, the client's and the
    // socket's rather than that of the server's arithmetic or of the wait for its next frame.
    VScene Scene = MakeScene(FullCast(Size.Subjects));
    Scene.Frame = [Items = Scene.Frame(1)](std::uint32_t) { return Items; };
    VStudio Studio(std::move(Scene));
    Studio.Server->SetRate(10'000);
    Studio.AddDevice();
    Require(Studio.Start(), "start the device");

    const double FirstBinding = MillisecondsOf([&] { Studio.Bind(); });
    const double SecondBinding = MillisecondsOf([&] { Studio.Bind(); });
    const std::size_t Models = Studio.Host->Models().size();
    Require(Models > 113 * Size.Subjects, "bind every model");

    std::vector<double> Times(Samples);
    for (double& Time : Times)
    {
        Time = MillisecondsOf([&] {
            Require(Studio.Sample(), "take a sample");
            Studio.Host->Evaluate();
        });
    }
    std::printf("| plug-in, sample and evaluation, %s | %.2f ms (p99 %.2f ms) | %s |\n", Size.Name,
                Quantile(Times, 0.5), Quantile(Times, 0.99), Size.SampleTarget);
    std::printf("| plug-in, binding, %s | %.0f ms for %zu models, %.0f ms again | %s |\n", Size.Name, FirstBinding,
                Models, SecondBinding, Size.BindingTarget);
}

} // namespace

int main(int ArgumentCount, char** Arguments)
{
    const bool Quick = IsQuickRun(ArgumentCount, Arguments);
    Measure({"stage", 10, "well inside 11 ms", ""}, Quick ? 5 : 2000);
    Measure({"crowd", 100, "", "seconds at most"}, Quick ? 2 : 300);
}
