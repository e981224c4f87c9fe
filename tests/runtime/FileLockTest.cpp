#include "runtime/FileLock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/headless/Harness.h"

using quillo::runtime::FileLock;

TEST(FileLock, ASecondHolderOfTheSameFileWaitsUntilTheFirstLetsGo) {
    quillo::headless::Harness harness;
    const std::string file = harness.path("skins.lock");
    auto first = std::make_unique<FileLock>(file);
    EXPECT_TRUE(first->held());
    // Another description of the same file is what another copy of the program has.
    EXPECT_FALSE(FileLock(file, false).held());
    first.reset();
    EXPECT_TRUE(FileLock(file, false).held());
    EXPECT_FALSE(FileLock(harness.path("nowhere/skins.lock")).held());
}
