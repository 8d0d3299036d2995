#pragma once

#include "ILog.h"

namespace QRB
{

/// The log of the process. It needs no set-up and lasts from the loading of the library until the process is gone,
/// so the constructors and destructors of static objects may use it.
[[gnu::visibility("default")]] ILogCategorised& GlobalLog();

} // namespace QRB
