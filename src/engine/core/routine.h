// Timed routines: C++20 coroutines owned by a component and resumed by the
// frame loop after the frame's updates.
//
//   engine::Routine Blink(Lamp& lamp) {
//     engine::WaitSeconds half{0.5};
//     for (;;) {
//       lamp.Toggle();
//       co_await half;          // a reused wait allocates nothing
//     }
//   }
//   ...
//   StartRoutine(Blink(*this));
//
// A routine stops for good when its owner is disabled or destroyed. Keep each
// co_await a statement of its own.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, GameSeconds, RealSeconds, Frame, Until };
    Wait wait = Wait::None;
    double until = 0;                                // GameSeconds, RealSeconds
    uint64_t frame = 0;                              // Frame
    const std::function<bool()>* condition = nullptr;  // Until
    std::exception_ptr error;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Identifies a started routine, for StopRoutine. Zero means "none".
using RoutineId = uint64_t;

namespace detail {
// Implemented by the engine: the current clocks the waits measure against.
double CurrentGameTime();
double CurrentRealTime();
uint64_t CurrentFrame();
}  // namespace detail

// Wait N seconds of game time (stands still while the time scale is 0).
struct WaitSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::GameSeconds;
    p.until = detail::CurrentGameTime() + seconds;
  }
  void await_resume() const noexcept {}
};

// Wait N seconds of real time (runs on while the time scale is 0).
struct WaitRealSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::RealSeconds;
    p.until = detail::CurrentRealTime() + seconds;
  }
  void await_resume() const noexcept {}
};

// Wait until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.frame = detail::CurrentFrame() + 1;
  }
  void await_resume() const noexcept {}
};

// Wait until a condition holds; checked once per frame after the updates.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Until;
    p.condition = &condition;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
