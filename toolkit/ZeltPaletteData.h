#pragma once

#include "OrvTypes.h"

// A stop of a colour ramp: its place 0..100 and its colour; copied member-wise.
struct tagZeltPALETTEDATA
{
    double position;
    COLORREF colour;
};
