#pragma once

#include <string>

namespace quillo {

// Holds the skin store (the skin folders and skinlib.txt) for this copy of the program while it
// lives: another copy that wants it meanwhile waits, so two copies never change the store at once.
// Holds nest: the first takes the lock file "skins.lock" of the program folder and the last lets
// it go. The store is held only while files change, never while the user is asked or told
// something.
class SkinStoreLock {
  public:
    explicit SkinStoreLock(const std::string& programFolder);
    ~SkinStoreLock();
    SkinStoreLock(const SkinStoreLock&) = delete;
    SkinStoreLock& operator=(const SkinStoreLock&) = delete;

    // False when the lock file could not be made; the store must then be left as it is.
    bool held() const;
};

}  // namespace quillo
