// Throughput of the vowel sum over very long names, in bytes of UTF-16 text per second.
#include "engine/NameNumber.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::u16string filled(std::size_t bytes, std::u16string_view pattern,
                      std::u16string_view prefix = {})
{
    std::u16string name(prefix);
    const std::size_t units = bytes / sizeof(char16_t);
    while (name.size() < units) {
        name.append(pattern.substr(0, units - name.size()));
    }
    return name;
}

void run(benchmark::State& state, const std::u16string& name)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(modVizivEzezuRuveraDezaze::VowelSum(name));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(name.size() * sizeof(char16_t)));
}

// No vowel at all: every character is looked at and the sum never nears its limit.
void BM_VowelSum_NoVowels(benchmark::State& state)
{
    run(state, filled(static_cast<std::size_t>(state.range(0)), u"Lynn Wyly Smyth-Brysk "));
}

// Stuck just below the limit: nothing more fits but an A, so every later character is checked.
void BM_VowelSum_NearLimit(benchmark::State& state)
{
    run(state, filled(static_cast<std::size_t>(state.range(0)), u"Tiger Lee Ruth Jo ",
                      std::u16string(3640, u'i')));
}

// An ordinary name repeated: the sum reaches its limit and the scan ends there.
void BM_VowelSum_RepeatedName(benchmark::State& state)
{
    run(state, filled(static_cast<std::size_t>(state.range(0)), u"Emma Rodriguez "));
}

} // namespace

BENCHMARK(BM_VowelSum_NoVowels)
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(64 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VowelSum_NearLimit)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VowelSum_RepeatedName)
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(64 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
