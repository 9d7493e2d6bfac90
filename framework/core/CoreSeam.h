#pragma once

// The core's platform calls besides the file handles (FileSeam.h): one
// implementation in framework/core/win, one in framework/core/posix. Internal to the library.

#include <ctime>
#include <string>

namespace CoreSeam
{
// The bytes free for the caller on the volume of the path; false when the system cannot tell.
bool QueryFreeBytes(const std::string& path, unsigned long long& bytes);
// Thread-safe local and UTC breakdowns of a time; false when the time has none.
bool ToLocal(time_t time, struct tm* ptm);
bool ToGmt(time_t time, struct tm* ptm);
} // namespace CoreSeam
