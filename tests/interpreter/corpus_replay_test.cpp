// Every seed of the fuzzer's corpus, through the fuzzer's own entry function.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_entry.h"

namespace {

// Reads each regular file in the corpus directory as raw bytes and hands it to
// exerciseInterpreter, with the file name in the trace so a failing seed can be found;
// subdirectories and other entries are skipped.
TEST(FuzzCorpus, EverySeedRunsCleanly) {
    const std::filesystem::path directory = TARVELOS_FUZZ_CORPUS_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(directory)) << directory;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        tarvelos::fuzzing::exerciseInterpreter(text);
        ++seeds;
    }
    // An existing but empty directory would otherwise pass with nothing run.
    EXPECT_GT(seeds, 0);
}

}  // namespace
