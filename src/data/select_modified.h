// The parts fitted to one truck model, as the appearance shows them. A
// plain record: the garage keeps it in step with the stored lists.
#pragma once

#include <cstdint>

namespace data {

class SelectModified {
 public:
  int32_t Guard() const { return guard; }  // 0 none, k: the model's guard k-1
  void SetGuard(int32_t value) { guard = value; }
  int32_t HornRof() const { return hornRof; }  // 0 none, k: the model's roof horn k-1
  void SetHornRof(int32_t value) { hornRof = value; }
  int32_t Wheel() const { return wheel; }  // wheel look index
  void SetWheel(int32_t value) { wheel = value; }
  int32_t Color() const { return color; }  // colour index
  void SetColor(int32_t value) { color = value; }
  int32_t Picture() const { return picture; }  // 0 none, k: paint picture k-1
  void SetPicture(int32_t value) { picture = value; }

 private:
  int32_t guard = 0;
  int32_t hornRof = 0;
  int32_t wheel = 0;
  int32_t color = 0;
  int32_t picture = 0;
};

}  // namespace data
