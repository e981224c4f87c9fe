/*
 * Takes an exclusive flock on a file that is opened, or created, at its resolved path, and keeps
 * the descriptor only when the lock was actually taken.
 */
#include "runtime/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/PathResolver.h"

namespace quillo::runtime {

FileLock::FileLock(const std::string& path, bool wait) {
    const int fd = ::open(ResolvePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quillo::runtime
