// One running copy per data directory: a lock on the file `longhaul.lock`
// in it, held for the life of the process. The operating system lets go of
// it when the process ends, however it ends (a crash leaves no stale lock).
#pragma once

#include <string>

namespace engine::platform {

class InstanceLock {
 public:
  // Tries to take the lock; Held() says whether it did.
  explicit InstanceLock(const std::string& dataDir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Why the lock could not be taken, for the player.
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// A message box with one OK button, over no window (SDL's own); false when
// there is no display to show it on.
bool ShowErrorDialog(const std::string& title, const std::string& text);

}  // namespace engine::platform
