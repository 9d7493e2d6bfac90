#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// A bitmap resource with its standard grey tones in the current system colours:
// black, dark grey, light grey and white become button text, shadow, face and
// highlight (with bMono every one of them but black becomes white). The result
// is a screen-compatible bitmap of the resource's size; null when the resource
// cannot be read.
FENWRIGHT_API HBITMAP ZeltLoadSysColorBitmap(HINSTANCE hInstance, HRSRC hResource, BOOL bMono = FALSE);
