#pragma once

#include "OrvCore.h"

// Versions of the project document. Versions compare as byte strings.
#define ORX_VERSION_1_3 "ORX 1.3. r01"
#define ORX_VERSION_1_4 "ORX 1.4. r01"

// Whether a document of this version holds the sections added after 1.3.
inline bool IsLaterThanORX13(const CString& version)
{
    return version > ORX_VERSION_1_3;
}
