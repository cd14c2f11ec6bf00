#include "model/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <tuple>
#include <utility>

#include "model/Util.h"

namespace {

// Never opens what is already there: that may be a link to somewhere else.
int createAnew(const char* path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  const int descriptor = open(path, kFlags, DEFFILEMODE);
  if (descriptor < 0 && errno == EEXIST && unlink(path) == 0) {
    return open(path, kFlags, DEFFILEMODE);
  }
  return descriptor;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path)
    : path_(std::move(path)),
      newPath_(concat(path_, ".new", getpid())),
      descriptor_(createAnew(newPath_.c_str())),
      leftOver_(isOpen()) {}

ReplacementFile::~ReplacementFile() {
  if (isOpen()) {
    close(descriptor_);
  }
  if (leftOver_) {
    unlink(newPath_.c_str());
  }
}

std::error_code ReplacementFile::commit(std::string_view content) {
  if (!copyPermissions() || !writeAll(content) || close(std::exchange(descriptor_, -1)) != 0 ||
      std::rename(newPath_.c_str(), path_.c_str()) != 0) {
    return {errno, std::generic_category()};
  }
  leftOver_ = false;
  return {};
}

bool ReplacementFile::copyPermissions() const {
  // Only a regular file lends its owner and mode: a link's target may belong to anyone. A text
  // file has no use for the set-id and sticky bits.
  struct stat old {};
  if (lstat(path_.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
    return true;
  }
  // Only root may give a file away, but anyone may keep a group that they are in.
  if (fchown(descriptor_, old.st_uid, old.st_gid) != 0) {
    std::ignore = fchown(descriptor_, static_cast<uid_t>(-1), old.st_gid);
  }
  return fchmod(descriptor_, old.st_mode & ACCESSPERMS) == 0;
}

bool ReplacementFile::writeAll(std::string_view content) const {
  while (!content.empty()) {
    const ssize_t written = write(descriptor_, content.data(), content.size());
    if (written >= 0) {
      content.remove_prefix(written);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}
