/*
 * Holds one static generator state shared by every draw. step advances a 64-bit linear
 * congruential state and keeps its top 24 bits as a float in [0, 1), stored as the last draw.
 * drawRandom reads that stored draw for argument 0. For a negative argument it reseeds from the
 * argument's bit pattern before stepping. reseedFromClock replaces the state with a scrambled mix
 * of two clock readings.
 */
#include "interpreter/random.h"

#include <chrono>
#include <cstdint>
#include <cstring>

namespace tarvelos {

namespace {

// A 64-bit linear congruential generator whose top 24 bits make the float:
// 24 bits fit a float's significand exactly, so the draw is always below 1.
constexpr std::uint64_t kFixedSeed = 0x2545F4914F6CDD1DULL;

struct GeneratorState {
    std::uint64_t state = kFixedSeed;
    // Starts at 0.0f, so drawRandom(0) before any draw returns 0.
    float last = 0.0f;
};

GeneratorState& generator() {
    static GeneratorState g;
    return g;
}

// A 64-bit bit-scrambling finaliser: seeds that differ in only a few bits give states with no
// visible relation.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float step(GeneratorState& g) {
    g.state = g.state * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto top = static_cast<std::uint32_t>(g.state >> 40);  // 24 bits
    g.last = static_cast<float>(top) * (1.0f / 16777216.0f);
    return g.last;
}

}  // namespace

float nextRandom() { return step(generator()); }

float drawRandom(double argument) {
    GeneratorState& g = generator();
    if (argument == 0) return g.last;
    if (argument < 0) {
        std::uint64_t bits = 0;
        // The double's own bit pattern is the seed, so the same negative argument always produces
        // the same state and the same draw.
        std::memcpy(&bits, &argument, sizeof bits);
        g.state = mix(bits);
    }
    return step(g);
}

void reseedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    // Two different clocks are mixed, so two reseeds close together in time still differ.
    generator().state = mix(static_cast<std::uint64_t>(ticks) ^ mix(static_cast<std::uint64_t>(wall)));
}

}  // namespace tarvelos
