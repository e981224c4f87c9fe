#pragma once

#include <string>

namespace quillo::runtime {

// An exclusive lock on a file (made when missing), held for as long as the object lives, so that
// copies of the program that change the same files take turns: a second lock on the same file,
// in another copy or through another FileLock of this one, waits until the first is gone. The
// lock goes with the process, so a copy that ends leaves nothing stale.
class FileLock {
  public:
    // With wait false, a lock that another holds is not waited for and this one is not held.
    explicit FileLock(const std::string& path, bool wait = true);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the file could not be opened or the lock was held elsewhere and not waited for.
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace quillo::runtime
