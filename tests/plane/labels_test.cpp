#include <gtest/gtest.h>

#include <string>

#include "plane/axes.h"

namespace {

using tarvelos::plane::passoDosRotulos;

struct Row {
  int from;
  int to;
  double room;
  const char* labels;
};

// The labels written along a row (0 included, as on the number line).
std::string shown(const Row& row) {
  std::string out;
  for (int k = row.from; k <= row.to; ++k) {
    if (k % static_cast<int>(passoDosRotulos(row.room)) != 0) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(k);
  }
  return out;
}

class Labels : public ::testing::TestWithParam<Row> {};

// Thinned or not, a row reads as a scale: the labels stand at equal steps, the
// same on both sides of 0, the nearest to 0 kept, and no label stands alone.
TEST_P(Labels, ReadAsAScale) { EXPECT_EQ(shown(GetParam()), GetParam().labels); }

INSTANTIATE_TEST_SUITE_P(
    Rows, Labels,
    ::testing::Values(Row{-4, 4, 0.8, "-4 -3 -2 -1 0 1 2 3 4"}, Row{-4, 4, 1.0, "-4 -3 -2 -1 0 1 2 3 4"},
                      Row{-12, 12, 1.5, "-12 -10 -8 -6 -4 -2 0 2 4 6 8 10 12"},
                      Row{-21, 21, 1.3, "-20 -18 -16 -14 -12 -10 -8 -6 -4 -2 0 2 4 6 8 10 12 14 16 18 20"},
                      Row{-47, 47, 3.5, "-45 -40 -35 -30 -25 -20 -15 -10 -5 0 5 10 15 20 25 30 35 40 45"},
                      Row{-47, 47, 7, "-40 -30 -20 -10 0 10 20 30 40"},
                      Row{-130, 130, 12, "-120 -100 -80 -60 -40 -20 0 20 40 60 80 100 120"}));

}  // namespace
