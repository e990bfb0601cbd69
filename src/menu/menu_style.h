// Colours and sizes shared by the menu screens, laid out for a phone held
// in landscape on the 1920x1080 canvas: buttons at least 110 pixels tall.
#pragma once

#include "engine/core/math.h"

namespace menu::style {

inline constexpr engine::Color kBackground = engine::Color::Rgb(24, 34, 52);
inline constexpr engine::Color kPopupShade = engine::Color::Rgb(0, 0, 0, 170);
inline constexpr engine::Color kCard = engine::Color::Rgb(40, 56, 84);
inline constexpr engine::Color kStrip = engine::Color::Rgb(16, 24, 38, 230);
inline constexpr engine::Color kAction = engine::Color::Rgb(40, 110, 200);
inline constexpr engine::Color kGo = engine::Color::Rgb(46, 160, 80);
inline constexpr engine::Color kAd = engine::Color::Rgb(230, 150, 30);
inline constexpr engine::Color kBack = engine::Color::Rgb(110, 110, 120);
inline constexpr engine::Color kWarning = engine::Color::Rgb(170, 40, 40);
inline constexpr engine::Color kBarBack = engine::Color::Rgb(60, 60, 70);
inline constexpr engine::Color kBarFill = engine::Color::Rgb(250, 200, 40);
inline constexpr engine::Color kMuted = engine::Color::Rgb(190, 200, 215);
inline constexpr engine::Color kLocked = engine::Color::Rgb(230, 60, 60);

}  // namespace menu::style

namespace engine {
class GameObject;
}

namespace menu {

// The menu layouts give every fixed-size box by its centre: moves the pivot
// of each such box under `root` to its middle.
void CentrePivots(engine::GameObject& root);

}  // namespace menu
