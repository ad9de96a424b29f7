#pragma once

namespace tarvelos {

// The program's one pseudo-random generator. It starts every run from the
// same fixed seed, so its draws repeat from run to run until something
// reseeds it from the clock. Used on the user-interface thread only.

// The next draw: a single-precision number r with 0 <= r < 1.
float nextRandom();

// A draw steered by an argument, for the interpreter's "rnd(": a negative
// argument gives a number fixed by that argument (and restarts the sequence
// from it), 0 repeats the last number drawn, a positive one gives the next draw.
float drawRandom(double argument);

// Takes a new seed from the system clock.
void reseedFromClock();

}  // namespace tarvelos
