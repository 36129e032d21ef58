// Start-up trace: times from the process's creation time (GetProcessTimes) and the precise system
// clock, both in 100-nanosecond units, so the time Windows spends before the entry point counts.
#include "StartupTrace.h"

#include <windows.h>

#include <cstdio>

namespace
{
enum class TraceState
{
    Unopened,
    Open,
    Closed,
};

TraceState s_state = TraceState::Unopened;
FILE* s_file = nullptr;
ULONGLONG s_created = 0;
ULONGLONG s_previous = 0;

ULONGLONG Ticks(const FILETIME& time)
{
    return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

ULONGLONG Now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return Ticks(now);
}

bool OpenTrace()
{
    if (s_state == TraceState::Unopened)
    {
        // The state becomes Closed before anything is tried, so a missing variable, a path that
        // does not fit, a failed GetProcessTimes or a failed open is tried only once; every later
        // call answers false at once.
        s_state = TraceState::Closed;
        wchar_t path[MAX_PATH];
        const DWORD length = GetEnvironmentVariableW(L"QM_STARTUP_TRACE", path, MAX_PATH);
        FILETIME created, exited, kernel, user;
        // A length of MAX_PATH or more is the size the variable needs, so the path would not fit
        // the buffer; 0 means the variable is unset.
        if (length > 0 && length < MAX_PATH &&
            GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        {
            s_file = _wfopen(path, L"w");
            // The previous step also starts at the process's creation, so the first line shows the
            // same figure twice.
            s_created = s_previous = Ticks(created);
            s_state = s_file ? TraceState::Open : TraceState::Closed;
        }
    }
    return s_state == TraceState::Open;
}

double Milliseconds(ULONGLONG later, ULONGLONG earlier)
{
    // The difference is made signed, so a clock reading earlier than its base shows as negative.
    // The divisor turns 100-nanosecond ticks into milliseconds: 25,000 ticks print as 2.5.
    return double(LONGLONG(later - earlier)) / 10000.0;
}
} // namespace

void TraceStartupStep(const char* name)
{
    if (!OpenTrace())
    {
        return;
    }
    const ULONGLONG now = Now();
    std::fprintf(s_file, "%s\t%.1f\t%.1f\n", name, Milliseconds(now, s_created),
                 Milliseconds(now, s_previous));
    // Flushing after each line keeps the lines written so far even when EndStartupTrace never
    // runs.
    std::fflush(s_file);
    s_previous = now;
}

void EndStartupTrace(const char* name)
{
    if (!OpenTrace())
    {
        return;
    }
    // This writes the last line while the file is still open.
    TraceStartupStep(name);
    std::fclose(s_file);
    s_file = nullptr;
    // With Closed, every later call returns at OpenTrace without reading the variable again.
    s_state = TraceState::Closed;
}
