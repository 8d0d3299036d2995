#pragma once

// What the client's operations return. Unless Result is Success, numbers are zero and names are empty.
// Occluded, with Success and zeros, means that the stream describes the thing but the frame does not carry it.

#include <ZarnikHalvoraSDK_CPP/Enums.h>
#include <ZarnikHalvoraSDK_CPP/String.h>

namespace ZarnikHalvoraSDK::CPP
{

struct Reply_Version
{
    unsigned int Major;
    unsigned int Minor;
    unsigned int Point;
};

struct Reply_AxisMapping
{
    Direction::Enum XAxis;
    Direction::Enum YAxis;
    Direction::Enum ZAxis;
};

/// The answer to any yes-or-no question.
struct Reply_Connected
{
    bool Connected;
};

struct Reply_Count
{
    CPP::Result::Enum Result;
    unsigned int Count;
};

struct Reply_Value
{
    CPP::Result::Enum Result;
    double Value;
};

struct Reply_Name
{
    CPP::Result::Enum Result;
    String Name;
};

struct Reply_DeviceName
{
    CPP::Result::Enum Result;
    String Name;
    DeviceType::Enum Type;
};

struct Reply_DeviceOutputName
{
    CPP::Result::Enum Result;
    String Name;
    CPP::Unit::Enum Unit;
};

struct Reply_Vector
{
    CPP::Result::Enum Result;
    double Value[3];
    bool Occluded;
};

struct Reply_Quaternion
{
    CPP::Result::Enum Result;
    double Rotation[4]; ///< x, y, z, w.
    bool Occluded;
};

struct Reply_Matrix
{
    CPP::Result::Enum Result;
    double Rotation[9]; ///< Row by row.
    bool Occluded;
};

struct Reply_StaticVector
{
    CPP::Result::Enum Result;
    double Value[3];
};

struct Reply_StaticQuaternion
{
    CPP::Result::Enum Result;
    double Rotation[4]; ///< x, y, z, w.
};

struct Reply_StaticMatrix
{
    CPP::Result::Enum Result;
    double Rotation[9]; ///< Row by row.
};

struct Reply_OutputValue
{
    CPP::Result::Enum Result;
    double Value;
    bool Occluded;
};

struct Reply_OutputSubsamples
{
    CPP::Result::Enum Result;
    unsigned int Subsamples;
    bool Occluded;
};

struct Reply_Timecode
{
    CPP::Result::Enum Result;
    unsigned int Hours;
    unsigned int Minutes;
    unsigned int Seconds;
    unsigned int Frames;
    unsigned int SubFrame;
    bool FieldFlag;
    TimecodeStandard::Enum Standard;
    unsigned int SubFramesPerFrame;
    unsigned int UserBits;
};

} // namespace ZarnikHalvoraSDK::CPP
