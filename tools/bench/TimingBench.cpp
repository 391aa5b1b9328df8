// Benchmark of "Automatic - LCD reduced": how long one recalculation takes, on the requests that
// make its ladder work hardest (a very short line period gives a back porch of tens of thousands
// of lines) and on a random sample of requests. Prints figures; asserts nothing.
#include "model/DetailedResolutionClass.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

struct Request {
    int hActive, vActive;
    long long vRate;
};

// The best of a few runs of one recalculation, in microseconds (the best run is the one least
// disturbed by other work on the machine).
double Measure(const Request &q, int repeats) {
    double best = 1e30;
    for (int i = 0; i < repeats; i++) {
        DetailedResolutionClass r(1);
        r.SetHActive(q.hActive);
        r.SetVActive(q.vActive);
        r.SetVRate(q.vRate);
        auto start = std::chrono::steady_clock::now();
        r.SetTiming(3);
        auto end = std::chrono::steady_clock::now();
        double us = std::chrono::duration<double, std::micro>(end - start).count();
        if (us < best) best = us;
    }
    return best;
}

} // namespace

int main(int argc, char **argv) {
    int samples = argc > 1 ? std::atoi(argv[1]) : 20000;
    const Request hard[] = {
        {153, 42234, 1302924}, {38, 65536, 289000},  {64, 65536, 1500000},
        {1920, 1080, 240000},  {3840, 2160, 240000}, {7680, 4320, 120000},
    };
    std::printf("Automatic - LCD reduced, one recalculation (best of 20 runs):\n");
    for (const Request &q : hard)
        std::printf("  %5dx%-5d at %8lld mHz: %8.2f us\n", q.hActive, q.vActive, q.vRate,
                    Measure(q, 20));

    std::mt19937_64 random(1);
    double total = 0, worst = 0;
    Request worstRequest{};
    for (int i = 0; i < samples; i++) {
        Request q;
        if (i % 2 == 0) {
            q = {1 + int(random() % 65536), 1 + int(random() % 65536),
                 60501 + (long long)(random() % 2200000)};
        } else { // narrow and tall: the longest back porches
            q = {16 + int(random() % 512), 16384 + int(random() % 49153),
                 60501 + (long long)(random() % 2200000)};
        }
        double us = Measure(q, 3);
        total += us;
        if (us > worst) {
            worst = us;
            worstRequest = q;
        }
    }
    std::printf("random requests above 60.5 Hz: %d, mean %.2f us, worst %.2f us (%dx%d at %lld "
                "mHz)\n",
                samples, total / samples, worst, worstRequest.hActive, worstRequest.vActive,
                worstRequest.vRate);
    return 0;
}
