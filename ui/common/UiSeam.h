#pragma once

// The ui's platform calls: one implementation in ui/common/win, one in ui/common/posix.

#include "OrvTypes.h"

namespace UiSeam
{
// The system's menu colour; the native build, which has no system colours, answers
// the Windows default.
COLORREF MenuColor();
} // namespace UiSeam
