/*
 * Turns bytes from a script source into lines and feeds them to the console once per frame. Open
 * chooses the descriptor; each Poll first settles a running wait, then reads what has arrived and
 * runs queued lines until one starts a wait, the queue ends or a quit is requested. The queue, the
 * read position and the wait marks carry over between polls, so a held script resumes at the line
 * after its wait.
 */
#include "engine/core/live_script.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ostream>

namespace engine {

LiveScript::~LiveScript() {
  // Descriptor 0 is borrowed, so only one that Open itself opened is closed.
  if (ownsFd_ && fd_ >= 0) ::close(fd_);
}

bool LiveScript::Open(const std::string& path, std::string& error) {
  if (path == "-") {
    fd_ = 0;
    pipe_ = true;
  } else {
    // Non-blocking: opening a named pipe must not wait for its writer.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
      error = "cannot read the script '" + path + "': " + std::strerror(errno);
      return false;
    }
    ownsFd_ = true;
    struct stat st {};
    pipe_ = ::fstat(fd_, &st) == 0 && !S_ISREG(st.st_mode);
  }
  return true;
}

void LiveScript::ReadAvailable() {
  if (fd_ < 0 || endOfFile_) return;
  char buf[4096];
  // Caps one call at 64 reads of 4096 bytes, 256 KiB, so a writer that never pauses cannot hold up
  // the frame.
  for (int rounds = 0; rounds < 64; ++rounds) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return;
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
      // A pipe with no writer reads as ended; one may open it again later.
      if (!pipe_) endOfFile_ = true;
      // A file's last line may lack a newline and is queued here; a pipe's fragment stays pending
      // until its newline arrives.
      if (!pending_.empty() && !pipe_) {
        lines_.push_back(pending_);
        pending_.clear();
      }
      return;
    }
    pending_.append(buf, size_t(n));
    for (size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
      lines_.push_back(pending_.substr(0, nl));
      pending_.erase(0, nl + 1);
    }
  }
}

void LiveScript::Answer(const nlohmann::json& answer) {
  // An answer without `ok` counts as a failure, and later successes never reset the status.
  if (!answer.value("ok", false)) status_ = 1;
  out_ << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
}

bool LiveScript::RunLine(const std::string& line, double realNow, long long frame) {
  std::vector<std::string> words = SplitCommandLine(line);
  if (!words.empty() && (words[0] == "wait" || words[0] == "frames")) {
    // Held here, answered once it is over; errors answer at once.
    bool isWait = words[0] == "wait";
    double value = 0;
    bool good = words.size() == 2;
    if (good) {
      char* end = nullptr;
      value = std::strtod(words[1].c_str(), &end);
      good = end && *end == '\0' && std::isfinite(value) && value >= 0 &&
             value <= (isWait ? 86400.0 : 10'000'000.0);
    }
    if (!good) {
      Answer({{"ok", false},
              {"error", isWait ? "usage: wait SECONDS (0..86400)" : "usage: frames N (0..10000000)"}});
      return true;
    }
    // `frames 3` at frame 10 sets the mark to 13; `frames 2.5` rounds to the same.
    if (isWait)
      waitUntil_ = realNow + value;
    else
      waitFrame_ = frame + (long long)std::llround(value);
    return false;
  }
  nlohmann::json answer = console_.Execute(line);
  if (!answer.is_null()) Answer(answer);
  return true;
}

void LiveScript::Poll(double realNow, long long frame) {
  if (waitUntil_ >= 0 || waitFrame_ >= 0) {
    if ((waitUntil_ >= 0 && realNow < waitUntil_) || (waitFrame_ >= 0 && frame < waitFrame_)) return;
    // Saved before the marks are reset, because only a `frames` wait adds the frame number to its
    // answer.
    bool frames = waitFrame_ >= 0;
    waitUntil_ = -1;
    waitFrame_ = -1;
    nlohmann::json answer = console_.Execute("scene");
    if (frames) answer["frame"] = frame;
    Answer(answer);
  }
  ReadAvailable();
  while (next_ < lines_.size() && !console_.QuitRequested()) {
    if (!RunLine(lines_[next_++], realNow, frame)) break;
  }
  // Lines are dropped only once all have run, so next_ stays a valid index while some remain.
  if (next_ == lines_.size()) {
    lines_.clear();
    next_ = 0;
  }
}

}  // namespace engine
