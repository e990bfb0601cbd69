#include "engine/platform/instance_lock.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::platform {

InstanceLock::InstanceLock(const std::string& dataDir) {
  std::string path = dataDir + "/longhaul.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error_ = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    error_ = why == EWOULDBLOCK ? "Longhaul is already running on " + dataDir + ". Close the other copy first."
                                : "cannot lock " + path + ": " + std::strerror(why);
    return;
  }
  // The holder's process id, for a person looking at the folder.
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
    // The id is only informative; the lock is what counts.
  }
  fd_ = fd;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the file lets go of the lock
}

bool ShowErrorDialog(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine::platform
