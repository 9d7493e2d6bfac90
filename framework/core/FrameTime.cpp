/*
 * Keeps a time as one time_t in m_time and works out the rest on demand. The calendar getters and
 * Format break that value down afresh through CoreSeam::ToLocal, and FormatGmt does so through
 * CoreSeam::ToGmt. When the breakdown fails, the getters return 0 and the formatters an empty
 * string. An hour, minute or second of 0 can also be real, so call GetLocalTm where the difference
 * matters.
 */
#include "FrameTime.h"

#include "Archive.h"
#include "CoreSeam.h"

#include <cstring>

namespace {

CString FormatTm(const struct tm& value, LPCTSTR pFormat)
{
    if (!pFormat || !*pFormat)
        return CString();
    // strftime returns 0 when the text and its terminator do not fit in these 512 bytes, and the
    // result is then an empty string.
    char buffer[512];
    size_t n = std::strftime(buffer, sizeof(buffer), pFormat, &value);
    return CString(buffer, static_cast<int>(n));
}

} // namespace

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

CTime::CTime() : m_time(0) {}

CTime::CTime(time_t time) : m_time(time) {}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm value;
    std::memset(&value, 0, sizeof(value));
    // struct tm counts years from 1900 and months from 0, so March 2024 goes in as 124 and 2.
    value.tm_year = nYear - 1900;
    value.tm_mon = nMonth - 1;
    value.tm_mday = nDay;
    value.tm_hour = nHour;
    value.tm_min = nMin;
    value.tm_sec = nSec;
    value.tm_isdst = nDST;
    // mktime carries over fields outside their usual range, so 32 January becomes 1 February. It
    // gives -1 for a time it cannot represent, and that is stored as it is.
    m_time = std::mktime(&value);
}

time_t CTime::GetTime() const
{
    return m_time;
}

bool CTime::GetLocalTm(struct tm* ptm) const
{
    return ptm && CoreSeam::ToLocal(m_time, ptm);
}

bool CTime::GetGmtTm(struct tm* ptm) const
{
    return ptm && CoreSeam::ToGmt(m_time, ptm);
}

int CTime::GetYear() const
{
    struct tm value;
    return GetLocalTm(&value) ? value.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm value;
    return GetLocalTm(&value) ? value.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    struct tm value;
    return GetLocalTm(&value) ? value.tm_mday : 0;
}

int CTime::GetHour() const
{
    struct tm value;
    return GetLocalTm(&value) ? value.tm_hour : 0;
}

int CTime::GetMinute() const
{
    struct tm value;
    return GetLocalTm(&value) ? value.tm_min : 0;
}

int CTime::GetSecond() const
{
    struct tm value;
    return GetLocalTm(&value) ? value.tm_sec : 0;
}

int CTime::GetDayOfWeek() const
{
    struct tm value;
    // tm_wday is 0 for Sunday; adding 1 gives 1 to 7 and leaves 0 to mean failure.
    return GetLocalTm(&value) ? value.tm_wday + 1 : 0;
}

CString CTime::Format(LPCTSTR pFormat) const
{
    struct tm value;
    return GetLocalTm(&value) ? FormatTm(value, pFormat) : CString();
}

CString CTime::FormatGmt(LPCTSTR pFormat) const
{
    struct tm value;
    return GetGmtTm(&value) ? FormatTm(value, pFormat) : CString();
}

bool CTime::operator==(CTime time) const { return m_time == time.m_time; }
bool CTime::operator!=(CTime time) const { return m_time != time.m_time; }
bool CTime::operator<(CTime time) const { return m_time < time.m_time; }
bool CTime::operator>(CTime time) const { return m_time > time.m_time; }
bool CTime::operator<=(CTime time) const { return m_time <= time.m_time; }
bool CTime::operator>=(CTime time) const { return m_time >= time.m_time; }

CArchive& operator<<(CArchive& ar, CTime time)
{
    // The cast keeps the low 32 bits, enough for times from 1970 into 2106.
    return ar << static_cast<DWORD>(time.m_time);
}

CArchive& operator>>(CArchive& ar, CTime& rtime)
{
    DWORD value = 0;
    ar >> value;
    rtime.m_time = static_cast<time_t>(value);
    return ar;
}
