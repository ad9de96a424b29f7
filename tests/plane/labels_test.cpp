#include <gtest/gtest.h>

#include <string>

#include "plane/axes.h"

namespace {

using tarvelos::plane::LabelChoice;

// The labels written along a row, as a line of numbers.
std::string shown(const LabelChoice& choice) {
  std::string out;
  for (double k = choice.from; k <= choice.to; ++k) {
    if (k == 0 && !choice.zeroToo) continue;
    if (!choice.shows(k)) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(static_cast<int>(k));
  }
  return out;
}

struct ChoiceCase {
  LabelChoice choice;
  const char* labels;
};

class Labels : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Labels, EveryOneWhileTheyStandApartElseEverySecondFifthTenth) {
  EXPECT_EQ(shown(GetParam().choice), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Labels,
    ::testing::Values(
        ChoiceCase{{-4, 4, 0.8}, "-4 -3 -2 -1 1 2 3 4"},
        ChoiceCase{{-4, 4, 1.0}, "-4 -3 -2 -1 1 2 3 4"},
        // The widened views of the powers page: every second, 0's neighbours
        // and the ends kept, and none that would touch one of those.
        ChoiceCase{{-21, 21, 1.3}, "-21 -18 -16 -14 -12 -10 -8 -6 -4 -1 1 4 6 8 10 12 14 16 18 21"},
        ChoiceCase{{-20, 20, 1.3}, "-20 -18 -16 -14 -12 -10 -8 -6 -4 -1 1 4 6 8 10 12 14 16 18 20"},
        ChoiceCase{{-47, 47, 3.5}, "-47 -40 -35 -30 -25 -20 -15 -10 -5 -1 1 5 10 15 20 25 30 35 40 47"},
        ChoiceCase{{-47, 47, 7}, "-47 -40 -30 -20 -10 -1 1 10 20 30 40 47"},
        // The number line writes 0 too.
        ChoiceCase{{-12, 12, 1.5, true}, "-12 -10 -8 -6 -4 -1 0 1 4 6 8 10 12"},
        ChoiceCase{{-12, 12, 1.5}, "-12 -10 -8 -6 -4 -1 1 4 6 8 10 12"}));

}  // namespace
