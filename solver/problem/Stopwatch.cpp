/*
 * Measures an interval as the difference of two tick readings divided by the tick frequency, which
 * gives seconds. Start takes the frequency and the first reading, Stop freezes the quotient, and
 * Elapsed picks a live or the frozen result by the two flags.
 */
#include "Stopwatch.h"

#include "HighResolutionClock.h"

#include <thread>

CStopwatch::CStopwatch()
    : m_Running(false), m_Stopped(false), m_StartCount(0.0), m_Frequency(0.0), m_Elapsed(0.0)
{
}

void CStopwatch::Start()
{
    m_Frequency = static_cast<double>(CHighResolutionClock::GetFrequency());
    // Yielding comes before the start reading, so the time it takes is not counted.
    std::this_thread::yield();
    m_StartCount = static_cast<double>(CHighResolutionClock::GetTicks());
    m_Running = true;
    m_Stopped = false;
}

void CStopwatch::Stop()
{
    double now = static_cast<double>(CHighResolutionClock::GetTicks());
    // Never started: nothing was measured.
    m_Elapsed = m_Frequency > 0.0 ? (now - m_StartCount) / m_Frequency : 0.0;
    m_Running = false;
    m_Stopped = true;
}

double CStopwatch::Elapsed() const
{
    if (m_Running)
        return (static_cast<double>(CHighResolutionClock::GetTicks()) - m_StartCount) / m_Frequency;
    if (m_Stopped)
        return m_Elapsed;
    return 0.0;
}

void CStopwatch::WriteElapsed(std::ostream& stream, double seconds)
{
    // The factors are 1/3600 and 1/60, and the casts drop the fractions: 3725.5 gives 1 h, a rest
    // of 125.5, 2 min and 5.5 sec.
    int hours = static_cast<int>(seconds * 0.0002777777777777778);
    double rest = seconds - hours * 3600.0;
    int minutes = static_cast<int>(rest * 0.016666666666666666);
    double secs = rest - minutes * 60.0;
    stream << "Time elapsed: " << hours << " h. " << minutes << " min. " << secs << " sec." << std::endl;
}

std::ostream& operator<<(std::ostream& stream, CStopwatch& watch)
{
    CStopwatch::WriteElapsed(stream, watch.Elapsed());
    return stream;
}
