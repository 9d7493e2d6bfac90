/*
 * Hands the size picker a fixed list that rises by 1 up to 10 and by 2 from there to 24.
 */
#include "ZeltMarkerSizePicker.h"

namespace {
const char* const kItems[] = {"3", "4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "22", "24"};
}

CZeltMarkerSizePicker::CZeltMarkerSizePicker() : CZeltSizePicker(kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))) {}

CZeltMarkerSizePicker::~CZeltMarkerSizePicker() = default;
