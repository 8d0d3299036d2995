#pragma once

// The core's own enumerations. The exported ones, which document the meanings, are frozen by the binary interface;
// the exported class converts between the two.

#include <cstdint>

namespace ZarnikHalvoraSDK::Core
{

namespace Result
{
enum Enum : std::int32_t
{
    Unknown,
    Unavailable,
    Success,
    InvalidHostName,
    InvalidMulticastIP,
    NoNetworkClient,
    ClientAlreadyConnected,
    ClientConnectionFailed,
    AlreadyMulticastController,
    NotMulticastController,
    NotConnected,
    NoFrame,
    InvalidIndex,
    InvalidSubjectName,
    InvalidSegmentName,
    InvalidMarkerName,
    InvalidDeviceName,
    InvalidDeviceOutputName,
    InvalidLatencySampleName,
    CoincidentAxes,
    LeftHandedAxes
};
} // namespace Result

namespace AxisMappingResult
{
enum Enum : std::int32_t
{
    Success,
    CoincidentAxes,
    LeftHandedAxes
};
} // namespace AxisMappingResult

namespace Direction
{
enum Enum : std::int32_t
{
    Up,
    Down,
    Left,
    Right,
    Forward,
    Backward
};
} // namespace Direction

namespace StreamMode
{
enum Enum : std::int32_t
{
    OnDemand,
    PreFetch,
    Streaming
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

} // namespace ZarnikHalvoraSDK::Core
