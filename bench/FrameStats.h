// Frame-time figures for the real-window scene benchmarks: after a warm-up,
// the interval between presents, the frame's own work without the pacing
// sleep, and the process CPU per frame, printed as one line.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

inline int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FrameStats {
public:
    explicit FrameStats(double seconds, int64_t warmUpMicros = 1'000'000)
        : seconds_(seconds), warmUp_(warmUpMicros), begin_(nowMicros()) {}

    // One frame whose present returned at `done` after `busyMicros` of work.
    // False once the measured span is over.
    bool add(int64_t busyMicros, int64_t done) {
        if (done - begin_ >= warmUp_) {
            if (measureFrom_ == 0) {
                measureFrom_ = done;
                cpuFrom_ = processCpuMs();
            } else {
                ++frames_;
                intervals_.push_back(static_cast<double>(done - lastReturn_) / 1000.0);
                busy_.push_back(static_cast<double>(busyMicros) / 1000.0);
            }
            if (static_cast<double>(done - measureFrom_) >= seconds_ * 1e6) {
                lastReturn_ = done;
                return false;
            }
        }
        lastReturn_ = done;
        return true;
    }

    void print(const char* label) const {
        const double elapsed = static_cast<double>(lastReturn_ - measureFrom_) / 1e6;
        std::printf("%s fps=%.2f interval_p95_ms=%.2f busy_mean_ms=%.2f busy_p95_ms=%.2f cpu_ms_per_frame=%.2f "
                    "frames=%d\n",
                    label, frames_ / elapsed, percentile(intervals_, 0.95), mean(busy_), percentile(busy_, 0.95),
                    (processCpuMs() - cpuFrom_) / frames_, frames_);
    }

private:
    static double processCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    static double percentile(std::vector<double> v, double q) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    }
    static double mean(const std::vector<double>& v) {
        double sum = 0.0;
        for (const double x : v) sum += x;
        return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
    }

    double seconds_;
    int64_t warmUp_;
    int64_t begin_;
    int64_t measureFrom_ = 0;
    int64_t lastReturn_ = 0;
    double cpuFrom_ = 0.0;
    int frames_ = 0;
    std::vector<double> intervals_, busy_;
};
