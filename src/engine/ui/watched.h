// A drawn property of a widget that counts its changes. Every widget field
// the renderer reads is one of these (or sits behind a setter that counts),
// so the renderer can tell that nothing on the interface changed since the
// last frame without walking the widgets: `ChangeCount()` stays the same.
//
// A class value (a position, a colour) is changed by assigning a whole new
// value: `rt->size = {w, rt->size.y}`, not `rt->size.x = w`, which would go
// unseen. Assigning the value a field already holds counts nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <type_traits>

namespace engine::ui {

namespace detail {
inline std::uint64_t changeCount = 0;
}

// Changes whenever some widget's drawn property may have changed.
inline std::uint64_t ChangeCount() { return detail::changeCount; }
inline void NoteChange() { ++detail::changeCount; }

template <class T, bool = std::is_class_v<T>>
class Watched;

// A class value: its members read as the value's own (`size.x`, `color.a`).
template <class T>
class Watched<T, true> : public T {
 public:
  Watched() = default;
  Watched(const T& v) : T(v) {}  // NOLINT: a field is set like the value it holds
  Watched(const Watched&) = default;
  Watched& operator=(const T& v) {
    if (!(static_cast<const T&>(*this) == v)) {
      static_cast<T&>(*this) = v;
      NoteChange();
    }
    return *this;
  }
  Watched& operator=(const Watched& v) { return *this = static_cast<const T&>(v); }
  const T& Get() const { return *this; }
};

// A number, flag, enumeration or pointer.
template <class T>
class Watched<T, false> {
 public:
  Watched() = default;
  Watched(T v) : value_(v) {}  // NOLINT: a field is set like the value it holds
  Watched(const Watched&) = default;
  Watched& operator=(T v) {
    if (!(value_ == v)) {
      value_ = v;
      NoteChange();
    }
    return *this;
  }
  Watched& operator=(const Watched& v) { return *this = v.value_; }
  operator T() const { return value_; }  // NOLINT: reads as the value
  T Get() const { return value_; }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }
  Watched& operator+=(T v)
    requires std::is_arithmetic_v<T>
  {
    return *this = T(value_ + v);
  }
  Watched& operator-=(T v)
    requires std::is_arithmetic_v<T>
  {
    return *this = T(value_ - v);
  }
  Watched& operator*=(T v)
    requires std::is_arithmetic_v<T>
  {
    return *this = T(value_ * v);
  }

 private:
  T value_{};
};

// Written to JSON as the value it holds.
template <class T, bool C>
void to_json(nlohmann::json& out, const Watched<T, C>& value) {
  out = value.Get();
}

}  // namespace engine::ui
