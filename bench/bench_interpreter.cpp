// Reading a typed complex number as a page handler does it: a fresh
// interpreter object, then LerComplexo on the box's text.
#include <benchmark/benchmark.h>

#include "interpreter/equation.h"
#include "interpreter/reading.h"

namespace {

void readComplex(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        tarvelos::clsEquation eq;
        tarvelos::NumeroComplexo z = tarvelos::LerComplexo(eq, text);
        benchmark::DoNotOptimize(z);
    }
}

BENCHMARK_CAPTURE(readComplex, sum, "2+3i");
BENCHMARK_CAPTURE(readComplex, negative, "-5+5i");
BENCHMARK_CAPTURE(readComplex, roots, "9sqr(2)/2+9sqr(2)/2i");
BENCHMARK_CAPTURE(readComplex, angle, "7pi/6");

}  // namespace

BENCHMARK_MAIN();
