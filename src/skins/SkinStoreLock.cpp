#include "skins/SkinStoreLock.h"

#include <memory>

#include "runtime/FileLock.h"

namespace quillo {

namespace {

// The one thread of the program is the only one that holds the store.
int depth = 0;
std::unique_ptr<runtime::FileLock>& lock() {
    static std::unique_ptr<runtime::FileLock> held;
    return held;
}

}  // namespace

SkinStoreLock::SkinStoreLock(const std::string& programFolder) {
    if (depth++ == 0) lock() = std::make_unique<runtime::FileLock>(programFolder + "/skins.lock");
}

SkinStoreLock::~SkinStoreLock() {
    if (--depth == 0) lock().reset();
}

bool SkinStoreLock::held() const {
    return lock() && lock()->held();
}

}  // namespace quillo
