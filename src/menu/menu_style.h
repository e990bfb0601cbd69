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

// The loading screens.
inline constexpr engine::Color kLoading = engine::Color::Rgb(12, 16, 24);
inline constexpr engine::Color kLoadingTrack = engine::Color::Rgb(40, 48, 62);
inline constexpr engine::Color kLoadingBar = engine::Color::Rgb(245, 170, 40);
inline constexpr engine::Color kLoadingRoad = engine::Color::Rgb(28, 32, 40);
inline constexpr engine::Color kLoadingRoadMark = engine::Color::Rgb(230, 200, 90);
inline constexpr engine::Color kFaintText = engine::Color::Rgb(200, 200, 200);

// The job board's card faces.
inline constexpr engine::Color kCardEdge = engine::Color::Rgb(70, 130, 210);
inline constexpr engine::Color kAdCard = engine::Color::Rgb(96, 62, 20);
inline constexpr engine::Color kAdCardEdge = engine::Color::Rgb(240, 170, 40);

// The garage's panels.
inline constexpr engine::Color kPanel = engine::Color::Rgb(22, 30, 46, 225);
inline constexpr engine::Color kStep = engine::Color::Rgb(70, 80, 100);
inline constexpr engine::Color kTrack = engine::Color::Rgb(50, 58, 74);
inline constexpr engine::Color kTrackFill = engine::Color::Rgb(246, 180, 40);
inline constexpr engine::Color kPlate = engine::Color::Rgb(246, 208, 42);
inline constexpr engine::Color kConfirm = engine::Color::Rgb(34, 150, 80);
inline constexpr engine::Color kOption = engine::Color::Rgb(60, 130, 210);
inline constexpr engine::Color kPriceBox = engine::Color::Rgb(14, 20, 32);
inline constexpr engine::Color kCover = engine::Color::Rgb(0, 0, 0, 90);

// The daily calendar's notice that the date could not be had.
inline constexpr engine::Color kNoTimeNotice = engine::Color::Rgb(120, 30, 30);

// The tutorial panels.
inline constexpr engine::Color kTutorialBox = engine::Color::Rgb(14, 22, 36, 245);
inline constexpr engine::Color kTutorialShade = engine::Color::Rgb(0, 0, 0, 150);
inline constexpr engine::Color kHighlight = engine::Color::Rgb(255, 205, 40);
inline constexpr engine::Color kInk = engine::Color::Rgb(20, 20, 20);
inline constexpr engine::Color kDeliveryPanel = engine::Color::Rgb(30, 42, 64, 240);

}  // namespace menu::style

namespace engine {
class GameObject;
}

namespace menu {

// The menu layouts give every fixed-size box by its centre: moves the pivot
// of each such box under `root` to its middle.
void CentrePivots(engine::GameObject& root);

}  // namespace menu
