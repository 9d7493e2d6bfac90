#pragma once

#include "SoltraneExport.h"

#include <ostream>

// Wall-clock stopwatch on the high-resolution counter. Its report is one line
// "Time elapsed: H h. M min. S sec.".
class SOLTRANE_API CStopwatch
{
public:
    CStopwatch();

    // Restarts the measurement.
    void Start();
    // Ends the measurement; a second Stop measures again from the same start.
    void Stop();
    // Seconds so far while running, the measured interval after Stop, 0 before Start.
    double Elapsed() const;

    // Writes the report line for the given number of seconds.
    static void WriteElapsed(std::ostream& stream, double seconds);

    friend SOLTRANE_API std::ostream& operator<<(std::ostream& stream, CStopwatch& watch);

private:
    bool m_Running;
    bool m_Stopped;
    double m_StartCount;
    double m_Frequency;
    double m_Elapsed;
};

SOLTRANE_API std::ostream& operator<<(std::ostream& stream, CStopwatch& watch);
