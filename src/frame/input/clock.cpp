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

double CXSystemsOS::GetTickCount() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

void CXSystemsOS::GetYDay(int* day) {
    *day = GetLocalTime().tm_yday;
}

void CXSystemsOS::GetTimeOfDay(int* hour, int* minute, int* second) {
    const std::tm local = GetLocalTime();
    *hour = local.tm_hour;
    *minute = local.tm_min;
    *second = local.tm_sec;
}
