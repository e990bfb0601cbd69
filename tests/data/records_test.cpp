/*
 * Checks what copying a mission or a driver keeps separate and what it shares. Plain fields such
 * as pay become independent, while pictures and paint lists stay shared through their pointers.
 * The mission board depends on this when it raises the pay on a card and passes the card on.
 */
#include <gtest/gtest.h>

#include "data/driver.h"
#include "data/mission.h"
#include "engine/core/picture.h"

namespace data {
namespace {

TEST(MissionCopy, RaisingTheCopysPayLeavesTheSourceAndSharesThePaintList) {
  Mission source;
  source.MissionName = "Harbour Containers";
  source.Money = 1980;
  source.Xp = 140;
  source.Level = 3;
  source.MaterialIndexs = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{3, 3, 4});
  source.Sprite = std::make_shared<const engine::Picture>("cargo/containers", 2, 2);

  Mission card(source);
  // The raise is made on the copy: 1980 + 1000 gives 2980 for the card and for whatever is copied
  // from it, and the source stays at 1980.
  card.Money += 1000;
  card.Xp += 100;
  Mission picked = card;  // the board copies the card into the pool

  EXPECT_EQ(source.Money, 1980);
  EXPECT_EQ(source.Xp, 140);
  EXPECT_EQ(picked.Money, 2980);
  EXPECT_EQ(picked.Xp, 240);
  EXPECT_EQ(picked.MissionName, "Harbour Containers");
  EXPECT_EQ(picked.Level, 3);
  // Equal pointers show that the list itself was not duplicated; its elements are const, so no
  // holder can change it for the others through this pointer.
  EXPECT_EQ(card.MaterialIndexs.get(), source.MaterialIndexs.get());
  EXPECT_EQ(picked.MaterialIndexs.get(), source.MaterialIndexs.get());
  EXPECT_EQ(picked.Sprite.get(), source.Sprite.get());
}

TEST(MissionCopy, AFreshMissionHasAnEmptyPaintList) {
  Mission m;
  // The pointer is set even without a list, so callers can loop over it without a null check.
  ASSERT_NE(m.MaterialIndexs, nullptr);
  EXPECT_TRUE(m.MaterialIndexs->empty());
}

TEST(DriverCopy, CopiesAllSevenFields) {
  // Each field gets a value other than its neighbours', so a field skipped or mixed up in the copy
  // shows.
  Driver d;
  d.Id = 4;
  d.Name = "Rosa Castellan";
  d.Age = "33";
  d.Sprite = std::make_shared<const engine::Picture>("portrait/4", 2, 2);
  d.Money = 11000;
  d.Commmission = 500;
  d.Fast = 18;
  Driver copy(d);
  EXPECT_EQ(copy.Id, 4);
  EXPECT_EQ(copy.Name, "Rosa Castellan");
  EXPECT_EQ(copy.Age, "33");
  EXPECT_EQ(copy.Sprite.get(), d.Sprite.get());
  EXPECT_EQ(copy.Money, 11000);
  EXPECT_EQ(copy.Commmission, 500);
  EXPECT_EQ(copy.Fast, 18);
}

}  // namespace
}  // namespace data
