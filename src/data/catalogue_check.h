// The rules the game's screens rely on when they index the catalogue. A
// catalogue that breaks one would fail later, in the middle of play, so it is
// refused at start instead.
#pragma once

#include <string>

#include "data/game_resource.h"

namespace data {

// The first broken rule, as "entry, field FIELD: problem"; empty when the
// catalogue keeps every rule.
std::string CheckGameResource(const GameResource& resource);

// Cards on one page of the job board and of the driver agency.
constexpr int kCardsPerPage = 4;
// Per-truck lists of the player's record have this many positions.
constexpr int kMaxTrucks = 12;
// Hired drivers are stored as one decimal digit each.
constexpr int kMaxDrivers = 10;
// Trucks 0..11 start with colours 0..11.
constexpr int kMinColors = 12;

// What the daily calendar hands out: a truck with fitted parts. Positions
// are shown positions (-1 = none fitted).
struct CalendarPrize {
  int day;  // the calendar tile, "Day N"
  int truckId, guardIndex, hornRofIndex, colorIndex, pictureIndex, wheelIndex;
};
const std::vector<CalendarPrize>& CalendarPrizes();

}  // namespace data
