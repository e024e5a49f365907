#pragma once

#include <time.h>

#include <fstream>
#include <string>

namespace bench {

// CPU time this thread has used, in microseconds.
inline double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The process's resident set in KiB, or -1 when it cannot be read.
inline long rssKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(256, '\n');
    }
    return -1;
}

}  // namespace bench
