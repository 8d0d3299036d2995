#pragma once

#include "stream_protocol/CameraItems.h"
#include "stream_protocol/ControlItems.h"
#include "stream_protocol/DescriptionItems.h"
#include "stream_protocol/FrameItems.h"
