/*
 * Supplies a static list of texts, because the base class keeps only a pointer to it.
 */
#include "ZeltTextHeightPicker.h"

namespace {
const char* const kItems[] = {"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"};
}

CZeltTextHeightPicker::CZeltTextHeightPicker() : CZeltSizePicker(kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))) {}

CZeltTextHeightPicker::~CZeltTextHeightPicker() = default;
