#pragma once
// The portable core as the window layer uses it.
#include "OrvCore.h"
