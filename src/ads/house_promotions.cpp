/*
 * Holds the fixed table of promotions and hands out a view of it. The array is a function-local
 * static, built on the first call, and its texts are literals, so the span and its string views
 * stay valid between calls.
 */
#include "ads/house_promotions.h"

#include <array>

namespace ads {

std::span<const Promotion> HousePromotions() {
  static const std::array<Promotion, 4> promotions{{
      {"HIRE A DRIVER", "Hand a job to one of your drivers and collect the pay while you haul another.",
       engine::Color::Rgb(40, 110, 200)},
      {"DAILY REWARD", "Come back every day: the calendar has a new prize waiting for you.",
       engine::Color::Rgb(220, 150, 30)},
      {"MODIFICATION SHOP", "Guards, roof horns, wheels, colours and paint pictures: make your truck your own.",
       engine::Color::Rgb(170, 60, 60)},
      {"TRUCK SHOWROOM", "Bigger trucks pay bigger jobs. See what is waiting in the showroom.",
       engine::Color::Rgb(60, 150, 90)},
  }};
  return promotions;
}

}  // namespace ads
