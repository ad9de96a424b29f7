/*
 * Each fuzz input is handed to exerciseInterpreter byte for byte as a string_view, and the
 * function always returns 0.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvelos::fuzzing::exerciseInterpreter(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
