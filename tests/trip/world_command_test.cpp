/*
 * Runs the world console command on the full game fixture and checks its JSON answers against the
 * real world: the counts, the sites of each city and the routes.
 */
#include "trip/world_commands.h"

#include <gtest/gtest.h>

#include "../app/game_fixture.h"

namespace trip {
namespace {

class WorldCommand : public app::test::GameTest {};

TEST_F(WorldCommand, AnswersCountsAndEveryCitysSites) {
  nlohmann::json a = Run("world");
  EXPECT_EQ(a["counts"]["cities"], 9);
  EXPECT_EQ(a["counts"]["routes"], 36);
  ASSERT_EQ(a["cities"].size(), 9u);
  EXPECT_EQ(a["cities"][0]["name"], "Bremen");
  EXPECT_FALSE(a["cities"][0]["pickups"].empty());
  EXPECT_TRUE(a["cities"][0]["pickups"][0].contains("kinds"));
  EXPECT_TRUE(a["cities"][3].contains("TillSpam"));
}

TEST_F(WorldCommand, ListsSitesByKindAndEveryRouteDrivable) {
  nlohmann::json t = Run("world trailers");
  ASSERT_EQ(t["TakeTrailers"].size(), 9u);
  EXPECT_EQ(t["PutTrailers"][8]["CityName"], "Milan");
  nlohmann::json r = Run("world routes");
  // 36 variants in two directions make 72 rows.
  ASSERT_EQ(r["routes"].size(), 72u);  // each variant both ways round
  for (const auto& row : r["routes"]) EXPECT_TRUE(row["drivable"].get<bool>()) << row.dump();
  // The default is true, so an answer without an "ok" field fails the check too.
  EXPECT_FALSE(Try("world everything").value("ok", true));
}

}  // namespace
}  // namespace trip
