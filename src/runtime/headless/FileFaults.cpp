/*
 * Lets tests make the program's shared table of file calls fail or run a step for chosen names.
 * The constructor saves the table as it stands, each method installs a wrapper in it, and the
 * destructor puts the saved table back, which drops every wrapper at once.
 */
#include "runtime/headless/FileFaults.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

namespace quillo::headless {

FileFaults::FileFaults() : real_(runtime::fileCalls()) {}

FileFaults::~FileFaults() {
    runtime::fileCalls() = real_;
}

void FileFaults::failRenames(std::function<bool(const std::string&, const std::string&)> test) {
    // Wraps the saved real rename, not the rename now installed, so a second call replaces the
    // first test instead of adding to it.
    runtime::fileCalls().rename = [test = std::move(test), real = real_.rename](
                                      const std::string& from, const std::string& to) {
        if (!test(from, to)) return real(from, to);
        errno = EACCES;
        return -1;
    };
}

void FileFaults::failReads(std::function<bool(const std::string&)> test) {
    // Chains onto the open installed now, so read faults and beforeOpen steps stack in the order
    // they were set. Only opens whose access mode is read-only are failed; opens for writing or
    // creating pass through.
    runtime::fileCalls().open = [test = std::move(test), next = runtime::fileCalls().open](
                                    const std::string& path, int flags, mode_t mode) {
        if ((flags & O_ACCMODE) != O_RDONLY || !test(path)) return next(path, flags, mode);
        errno = EACCES;
        return -1;
    };
}

void FileFaults::beforeOpen(std::function<void(const std::string&)> step) {
    runtime::fileCalls().open = [step = std::move(step), next = runtime::fileCalls().open](
                                    const std::string& path, int flags, mode_t mode) {
        // The step sees every open that is not read-only, before the real open runs, so it can
        // change the folder or the name's target first.
        if ((flags & O_ACCMODE) != O_RDONLY) step(path);
        return next(path, flags, mode);
    };
}

}  // namespace quillo::headless
