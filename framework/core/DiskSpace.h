#pragma once

#include "OrvFrameExport.h"

// Free space of the volume that holds a path.
class ORVFRAME_API CDiskSpace
{
public:
    // Bytes available to the caller on the volume of the file or folder at path
    // (a file that does not exist yet is looked up by its folder).
    // Returns false and leaves bytes alone when the volume cannot be queried.
    static bool GetFreeBytes(const char* path, unsigned long long& bytes);
};
