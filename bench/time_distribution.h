// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// Each iteration of a benchmark timed alone, given as its manual time, and the distribution of
// those times as the benchmark's counters: the median, the 90th and 99th percentiles and the
// worst, in milliseconds.
class TimeDistribution
{
public:
    explicit TimeDistribution(benchmark::State& state) : state(state) {}

    void start() { started = std::chrono::steady_clock::now(); }
    void stop()
    {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
    }

    ~TimeDistribution()
    {
        if (milliseconds.empty()) {
            return;
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        const auto at = [this](double share) {
            return milliseconds[std::size_t(share * double(milliseconds.size() - 1))];
        };
        state.counters["median_ms"] = at(0.5);
        state.counters["p90_ms"] = at(0.9);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = milliseconds.back();
    }

    TimeDistribution(const TimeDistribution&) = delete;
    TimeDistribution& operator=(const TimeDistribution&) = delete;

private:
    benchmark::State& state;
    std::chrono::steady_clock::time_point started;
    std::vector<double> milliseconds;
};
