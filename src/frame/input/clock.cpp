/*
 * Reads the wall clock: a tick count straight from the system clock, and the local day and time
 * from the host's calendar time.
 */
#include "frame/input/clock.h"

#include <chrono>
#include <ctime>

#include "host/host.h"

namespace {

std::tm GetLocalTime() {
    const std::time_t now = host::CalendarTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

// Whole milliseconds: the part of a millisecond that has run is dropped.
double CXSystemsOS::GetTickCount() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Counts from 0, so 1 January gives 0.
void CXSystemsOS::GetYDay(int* day) {
    *day = GetLocalTime().tm_yday;
}

void CXSystemsOS::GetTimeOfDay(int* hour, int* minute, int* second) {
    // One snapshot fills all three values, so they can't straddle a change of minute.
    const std::tm local = GetLocalTime();
    *hour = local.tm_hour;
    *minute = local.tm_min;
    *second = local.tm_sec;
}
