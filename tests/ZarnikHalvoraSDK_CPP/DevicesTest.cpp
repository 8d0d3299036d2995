/*
 * Checks what the client reports about devices, their outputs, force plates and eye trackers.
 * SetUp shows a common device scene, and some tests then replace it with a still scene built for
 * one question. Several tests read values, call RotateAxes and read again, because vectors must
 * follow the axis mapping. The expected replies also separate an index or name that does not
 * exist, which is an error, from a known item without data.
 */
#include "ClientFixture.h"

#include <sstream>

namespace
{

class Devices : public ClientFixture
{
protected:
    void SetUp() override { Show(DeviceScene()); }
    void RotateAxes()
    {
        // Turns (x, y, z) into (y, z, x), a cyclic change that keeps the axes right-handed. The
        // mapping belongs to the client and stays in force for the rest of the test.
        ASSERT_EQ(Stream.SetAxisMapping(Direction::Left, Direction::Up, Direction::Forward), Result::Success);
    }
};

} // namespace

TEST_F(Devices, HaveNamesTypesAndUnits)
{
    EXPECT_THAT(Stream.GetDeviceCount(), Succeeds(4));
    EXPECT_THAT(Stream.GetDeviceName(0), Succeeds(Reads("Sync"), DeviceType::Unknown));
    // A device without a name gets one made from its ID, here 9, and not from its index 2. The
    // made-up name then works in look-ups like a real one.
    EXPECT_THAT(Stream.GetDeviceName(2), Succeeds(Reads("Unnamed Device 9"), DeviceType::ForcePlate));
    EXPECT_THAT(Stream.GetDeviceName(3), Succeeds(Reads("Eyes"), DeviceType::EyeTracker));
    EXPECT_THAT(Stream.GetDeviceName(4), Is(Result::InvalidIndex, Reads(""), DeviceType::Unknown));
    EXPECT_THAT(Stream.GetDeviceOutputCount("Plate"), Succeeds(11));
    EXPECT_THAT(Stream.GetDeviceOutputCount("Unnamed Device 9"), Succeeds(9));
    EXPECT_THAT(Stream.GetDeviceOutputCount(""), Is(Result::InvalidDeviceName, 0));

    const std::tuple<const char*, unsigned int, const char*, Unit::Enum> Outputs[] = {
        {"Plate", 2, "Fz", Unit::Newton},       {"Plate", 3, "Mx", Unit::NewtonMeter},
        {"Plate", 7, "Cy", Unit::Meter},        {"Plate", 10, "A2", Unit::Volt},
        {"Sync", 1, "B", Unit::MeterPerSecond}, {"Sync", 2, "Unnamed Device Output 3", Unit::Unknown}};
    for (const auto& [Device, Index, Name, OutputUnit] : Outputs)
        EXPECT_THAT(Stream.GetDeviceOutputName(Device, Index), Succeeds(Reads(Name), OutputUnit)) << Name;
    EXPECT_THAT(Stream.GetDeviceOutputName("Sync", 3), Is(Result::InvalidIndex, Reads(""), Unit::Unknown));
}

TEST_F(Devices, KnowEveryUnitByItsText)
{
    // In the order of the enumeration, from Meter on.
    std::istringstream Texts("meter,kilogram,second,ampere,kelvin,mole,candela,radian,steradian,meter squared,"
                             "meter cubed,meter per second,meter per second squared,radian per second,"
                             "radian per second squared,hertz,joule,watt,pascal,lumen,lux,coulomb,ohm,farad,weber,"
                             "tesla,henry,siemens,becquerel,gray,sievert,katal");
    // One device carries a channel for each unit, with channel IDs counting up from 0 in the order
    // of the texts.
    VItems Descriptions = ItemsOf(Make<VDeviceInfo>(1, 0, "Rack"));
    std::uint32_t ChannelID = 0;
    for (std::string Text; std::getline(Texts, Text, ','); ++ChannelID)
        Add(Descriptions, Make<VChannelInfo>(1, ChannelID, "", std::vector{Text}),
            Make<VChannelInfoExtra>(1, ChannelID, Text));
    Show(StillScene(Descriptions, {}));

    // The index is the distance from Meter, so second, the third unit, is expected at index 2. A
    // text added to the list, or an enumerator added between Meter and Katal, shifts the pairs
    // unless both change together.
    for (int Expected = Unit::Meter; Expected <= Unit::Katal; ++Expected)
        EXPECT_THAT(Stream.GetDeviceOutputName("Rack", Expected - Unit::Meter), Succeeds(testing::_, Expected));
}

TEST_F(Devices, GiveTheirOutputsBySubsample)
{
    EXPECT_THAT(Stream.GetDeviceOutputSubsamples("Plate", "My"), Succeeds(2, false));
    // A described output without samples is no error: it succeeds with zero subsamples and counts
    // as occluded.
    EXPECT_THAT(Stream.GetDeviceOutputSubsamples("Sync", "Unnamed Device Output 3"), Succeeds(0, true));
    EXPECT_THAT(Stream.GetDeviceOutputValue("Plate", "My"), Succeeds(9, false));
    EXPECT_THAT(Stream.GetDeviceOutputValue("Plate", "Cx", 1), Succeeds(0.5, false));
    // My has two subsamples, so 2 is the first index past the end. This error sets the occluded
    // flag, while the unknown output name below leaves it false.
    EXPECT_THAT(Stream.GetDeviceOutputValue("Plate", "Fy", 2), Is(Result::InvalidIndex, 0, true));
    EXPECT_THAT(Stream.GetDeviceOutputValue("Unnamed Device 9", "Fy"), Succeeds(0, true));
    EXPECT_THAT(Stream.GetDeviceOutputValue("Plate", "B"), Is(Result::InvalidDeviceOutputName, 0, false));

    RotateAxes();
    // Under the new mapping y takes the place of the former z, so Fy now reads what Fz held
    // before.
    EXPECT_THAT(Stream.GetDeviceOutputValue("Plate", "Fy", 1), Succeeds(6, false));
    EXPECT_THAT(Stream.GetDeviceOutputValue("Plate", "A2"), Succeeds(53, false));
    EXPECT_THAT(Stream.GetDeviceOutputValue("Sync", "A", 1), Succeeds(32, false));
}

TEST_F(Devices, ForcePlatesAnswerInTheGlobalFrame)
{
    EXPECT_THAT(Stream.GetForcePlateCount(), Succeeds(2));
    EXPECT_THAT(Stream.GetForcePlateSubsamples(0), Succeeds(2));
    EXPECT_THAT(Stream.GetGlobalForceVector(0), Succeeds(Near(-3, 1, 5)));
    EXPECT_THAT(Stream.GetGlobalMomentVector(0), Succeeds(Near(-9, 7, 11)));
    EXPECT_THAT(Stream.GetGlobalCentreOfPressure(0), Succeeds(Near(0.25, 2.25, 0)));
    RotateAxes();
    // The second subsample lies at (0, 2.5, 0) before the mapping, which moves y to the front and
    // gives (2.5, 0, 0).
    EXPECT_THAT(Stream.GetGlobalCentreOfPressure(0, 1), Succeeds(Near(2.5, 0, 0)));

    EXPECT_THAT(Stream.GetGlobalForceVector(0, 2), Is(Result::InvalidIndex, Zeros));
    // Plate 1 exists but has no data in this scene, so the answer is Unknown. Index 2, past the
    // last plate, gives InvalidIndex instead.
    EXPECT_THAT(Stream.GetGlobalForceVector(1), Is(Result::Unknown, Zeros));
    EXPECT_THAT(Stream.GetForcePlateSubsamples(1), Is(Result::Unknown, 0));
    EXPECT_THAT(Stream.GetForcePlateSubsamples(2), Is(Result::InvalidIndex, 0));
}

TEST_F(Devices, EachForcePlateHasItsOwnLatestPlacement)
{
    // More moves than the client has frame states, so that recycled ones must follow too.
    for (int Metres = 1; Metres <= 5; ++Metres)
    {
        // A new scene in each round moves plate 9 one metre further along x. Its matrix is a half
        // turn about z, which negates x and y.
        VScene Scene = DeviceScene();
        Add(Scene.Descriptions, Make<VForcePlateInfo>(9, std::array<float, 3>{1000.0f * Metres, 0, 0},
                                                      std::array<float, 9>{-1, 0, 0, 0, -1, 0, 0, 0, 1}));
        VItems Frame = Scene.Frame(1);
        // A single subsample of three values, in the plate's own axes.
        Add(Frame, Make<VCentreOfPressureFrame>(0, 9, 3, std::vector{0.25f, 0.5f, 0.0f}));
        // The items are a snapshot of frame 1, so its frame information is taken out before they
        // are repeated as a still scene.
        std::erase_if(Frame, [](const auto& Item) { return Item->TypeID() == ZarnikCGStreamEnum::FrameInfo; });
        Show(StillScene(Scene.Descriptions, Frame));

        // Plate 0 must not pick up the placement of its neighbour.
        EXPECT_THAT(Stream.GetGlobalCentreOfPressure(0), Succeeds(Near(0.25, 2.25, 0)));
        // The half turn makes (0.25, 0.5, 0) into (-0.25, -0.5, 0), and the origin, given in
        // millimetres, is added in metres. For Metres = 1 that is (0.75, -0.5, 0).
        EXPECT_THAT(Stream.GetGlobalCentreOfPressure(1), Succeeds(Near(Metres - 0.25, -0.5, 0)));
    }
}

TEST_F(Devices, EyeTrackersRideOnTheirSegment)
{
    EXPECT_THAT(Stream.GetEyeTrackerCount(), Succeeds(3));
    EXPECT_THAT(Stream.GetEyeTrackerGlobalPosition(0), Succeeds(Near(8, 21, 33), false));
    EXPECT_THAT(Stream.GetEyeTrackerGlobalGazeVector(0), Succeeds(Near(6, 4, 5), false));
    RotateAxes();
    // Position and gaze are both remapped: (8, 21, 33) becomes (21, 33, 8), and (6, 4, 5) becomes
    // (4, 5, 6).
    EXPECT_THAT(Stream.GetEyeTrackerGlobalPosition(0), Succeeds(Near(21, 33, 8), false));
    EXPECT_THAT(Stream.GetEyeTrackerGlobalGazeVector(0), Succeeds(Near(4, 5, 6), false));
    // Tracker 2 is known but has nothing to show, so it succeeds as occluded. Index 3 does not
    // exist and is an error without the flag.
    EXPECT_THAT(Stream.GetEyeTrackerGlobalPosition(2), Succeeds(Zeros, true));
    EXPECT_THAT(Stream.GetEyeTrackerGlobalGazeVector(2), Succeeds(Zeros, true));
    EXPECT_THAT(Stream.GetEyeTrackerGlobalGazeVector(3), Is(Result::InvalidIndex, Zeros, false));
}
