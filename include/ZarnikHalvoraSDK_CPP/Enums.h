#pragma once

#include <cstdint>

namespace ZarnikHalvoraSDK::CPP
{

/// Success is not zero: compare with it by name.
namespace Result
{
enum Enum : std::int32_t
{
    Unknown,     ///< There is no more specific outcome.
    Unavailable, ///< Reserved.
    Success,
    InvalidHostName,            ///< The host or local address is empty.
    InvalidMulticastIP,         ///< The address is not a multicast group, or its port is no number from 0 to 65535.
    ClientAlreadyConnected,     ///< Reserved.
    ClientConnectionFailed,     ///< The server could not be reached, or the group could not be joined.
    AlreadyMulticastController, ///< This client has already started a transmission.
    NotMulticastController,     ///< This client has not started a transmission.
    NotConnected,               ///< There is no connection, or it has been lost.
    NoFrame,                    ///< GetFrame has no new frame, or a query came before the first one.
    InvalidIndex,               ///< The index is at or past the count.
    InvalidSubjectName,
    InvalidSegmentName,
    InvalidMarkerName,
    InvalidDeviceName,
    InvalidDeviceOutputName,
    InvalidLatencySampleName,
    CoincidentAxes, ///< Two directions of an axis mapping lie on one axis.
    LeftHandedAxes  ///< The directions of an axis mapping form a left-handed frame.
};
} // namespace Result

/// A direction in the capture system's frame.
namespace Direction
{
enum Enum : std::int32_t
{
    Up,      ///< +Z
    Down,    ///< -Z
    Left,    ///< +Y
    Right,   ///< -Y
    Forward, ///< +X
    Backward ///< -X
};
} // namespace Direction

namespace StreamMode
{
enum Enum : std::int32_t
{
    OnDemand, ///< The library asks the server for each frame; GetFrame waits for one.
    PreFetch, ///< The same, but a thread of the library does the waiting; GetFrame returns at once.
    Streaming ///< The server pushes every frame; GetFrame waits for one. The lowest latency.
};
} // namespace StreamMode

namespace DeviceType
{
enum Enum : std::int32_t
{
    Unknown,
    ForcePlate,
    EyeTracker
};
} // namespace DeviceType

namespace TimecodeStandard
{
enum Enum : std::int32_t
{
    None,
    PAL,
    NTSC,
    NTSCDrop,
    Film
};
} // namespace TimecodeStandard

/// The unit of a device output.
namespace Unit
{
enum Enum : std::int32_t
{
    Unknown,
    Volt,
    Newton,
    NewtonMeter,
    Meter,
    Kilogram,
    Second,
    Ampere,
    Kelvin,
    Mole,
    Candela,
    Radian,
    Steradian,
    MeterSquared,
    MeterCubed,
    MeterPerSecond,
    MeterPerSecondSquared,
    RadianPerSecond,
    RadianPerSecondSquared,
    Hertz,
    Joule,
    Watt,
    Pascal,
    Lumen,
    Lux,
    Coulomb,
    Ohm,
    Farad,
    Weber,
    Tesla,
    Henry,
    Siemens,
    Becquerel,
    Gray,
    Sievert,
    Katal
};
} // namespace Unit

} // namespace ZarnikHalvoraSDK::CPP
