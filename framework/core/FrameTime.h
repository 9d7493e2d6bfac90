#pragma once

#include "FrameString.h"

#include <ctime>

// A moment in whole seconds since 1970-01-01 00:00 UTC. Archives hold it as
// a DWORD. The broken-down parts and Format use local time; FormatGmt UTC.
class ORVFRAME_API CTime
{
public:
    static CTime GetCurrentTime();

    CTime();
    CTime(time_t time);
    // Local time; nDST < 0 lets the C library decide on daylight saving.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    time_t GetTime() const;
    int GetYear() const;
    int GetMonth() const;      // 1..12
    int GetDay() const;        // 1..31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday

    // false when the time cannot be broken down.
    bool GetLocalTm(struct tm* ptm) const;
    bool GetGmtTm(struct tm* ptm) const;

    // strftime patterns.
    CString Format(LPCTSTR pFormat) const;
    CString FormatGmt(LPCTSTR pFormat) const;

    bool operator==(CTime time) const;
    bool operator!=(CTime time) const;
    bool operator<(CTime time) const;
    bool operator>(CTime time) const;
    bool operator<=(CTime time) const;
    bool operator>=(CTime time) const;

    friend ORVFRAME_API CArchive& operator<<(CArchive& ar, CTime time);
    friend ORVFRAME_API CArchive& operator>>(CArchive& ar, CTime& rtime);

private:
    time_t m_time;
};
