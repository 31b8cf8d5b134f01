// The time of day. The rules count frames and never read it.
#pragma once

class CXSystemsOS {
public:
    // Milliseconds.
    static double GetTickCount();
    static void GetYDay(int* day);
    static void GetTimeOfDay(int* hour, int* minute, int* second);
};
