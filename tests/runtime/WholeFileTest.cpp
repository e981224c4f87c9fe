// Files changed on what they hold, and the turns that copies of the program take on what they
// share.
#include "runtime/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/FileLock.h"
#include "runtime/headless/FileFaults.h"
#include "runtime/headless/Harness.h"

using quillo::headless::FileFaults;
using quillo::headless::Harness;
using namespace quillo::runtime;
namespace fs = std::filesystem;

// Four cases: an existing file is read and replaced, and a missing one reads as empty and is
// created. A file whose read fails, and a folder, both read as nullopt, and ReplaceFile refuses
// them.
TEST(WholeFile, AChangeReadsAMissingFileAsEmptyAndNeverWritesOverOneThatCannotBeRead) {
    Harness harness;
    harness.writeFile("list.txt", "a\r\n");
    harness.writeFile("locked.txt", "kept\r\n");
    fs::create_directory(harness.path("folder"));
    FileFaults faults;
    // Only reads of paths ending in /locked.txt fail; other files read normally.
    faults.failReads([](const std::string& path) { return path.ends_with("/locked.txt"); });
    struct Case {
        const char* name;
        std::optional<std::string> read;
        bool replaced;
    };
    const Case cases[] = {
        {"list.txt", "a\r\n", true},
        {"missing.txt", "", true},
        {"locked.txt", std::nullopt, false},
        {"folder", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadFileForChange(harness.path(c.name)), c.read);
        EXPECT_EQ(ReplaceFile(harness.path(c.name), "new"), c.replaced);
        if (c.replaced) {
            EXPECT_EQ(harness.readFile(c.name), "new");
        }
    }
    // The refused file keeps its old content.
    EXPECT_EQ(harness.readFile("locked.txt"), "kept\r\n");
    // The four entries are list.txt, the newly created missing.txt, locked.txt and the folder, so
    // replacing left no further file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(harness.programFolder()), {}), 4);
}

TEST(FileLock, ASecondHolderOfTheSameFileWaitsUntilTheFirstLetsGo) {
    Harness harness;
    const std::string file = harness.path("skins.lock");
    auto first = std::make_unique<FileLock>(file);
    EXPECT_TRUE(first->held());
    // Another description of the same file is what another copy of the program has.
    EXPECT_FALSE(FileLock(file, false).held());
    // Releasing the first lock lets a new one be held.
    first.reset();
    EXPECT_TRUE(FileLock(file, false).held());
    // A lock under a folder that does not exist is not held.
    EXPECT_FALSE(FileLock(harness.path("nowhere/skins.lock")).held());
}
