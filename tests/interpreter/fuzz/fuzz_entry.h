#pragma once

#include <string_view>

namespace tarvelos::fuzzing {

// Feeds one arbitrary text through everything a page does with a typed box:
// several evaluations with different variable values and angle modes, the
// complex and real readings and the result text, and the reading of a plain
// number without the interpreter (numeric_text.h). Only the interpreter's
// numbered errors may leave the interpreter; anything else, or a value that
// is not finite, aborts.
void exerciseInterpreter(std::string_view text);

}  // namespace tarvelos::fuzzing
