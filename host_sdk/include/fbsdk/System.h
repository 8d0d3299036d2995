#pragma once

// Views of what the running host has once. Safe from any thread.

#include "fbsdk/Models.h"
#include "fbsdk/Properties.h"
#include "fbsdk/Time.h"

namespace ORSDK2014
{

class FBTake
{
public:
    int GetCurrentLayer() const { return CurrentLayer; }
    void SetCurrentLayer(int Layer) { CurrentLayer = Layer; }

    VProperty<FBTimeSpan> TimeSpan;

private:
    std::atomic<int> CurrentLayer = 0;
};

class FBSystem
{
public:
    /// Never goes back.
    FBTime CurrentTime() const;
    FBTake& CurrentTake() const;
    FBScene& CurrentScene() const;

    /// Fires whenever the interface thread has nothing else to do.
    VEventProperty& InterfaceIdle() const;
};

class FBPlayerControl
{
public:
    bool IsRecording() const;
    bool IsPlaying() const;
};

/// The host's list of outside clocks. An index stays valid until it is removed; any other throws std::out_of_range.
class FBReferenceTime
{
public:
    int Add(const char* Name);
    void Remove(int Index);

    /// The clock showed ReferenceTime when the host's showed SystemTime.
    void SetTime(int Index, FBTime ReferenceTime, FBTime SystemTime);
};

/// Tells the user what is going on, each time the text changes.
class FBProgress
{
public:
    VProperty<FBString> Caption;
    VProperty<FBString> Text{{}, [this] { Display(); }};

private:
    void Display() const;
};

} // namespace ORSDK2014
