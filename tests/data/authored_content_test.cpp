// The game's own content files: they load, and they are playable.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/shared_content.h"

namespace data {
namespace {

// The cities as the world lays them out (game km; x east, z north), by city index.
struct Place {
  const char* name;
  double x, z;
};
// An entry's position is the city index that missions carry, and it is used directly as a
// subscript, so this order must change together with the content. Valid indices are 0 to 8.
const Place kCities[] = {{"Bremen", -2.29, 2.96}, {"Berlin", 1.00, 2.34},  {"Leipzig", 0.26, 1.04},
                         {"Prague", 1.75, -0.35}, {"Frankfurt", -2.38, -0.32}, {"Munich", -0.30, -2.50},
                         {"Vienna", 3.13, -2.42}, {"Venice", 0.24, -5.48},   {"Milan", -2.01, -5.46}};

double Distance(const Mission& m) {
  const Place &a = kCities[m.StartCityIndex], &b = kCities[m.FinishCityIndex];
  return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(AuthoredContent, JobsCoverTheMapAndEveryKind) {
  const GameResource& r = SharedGameResource();
  ASSERT_GE(r.Missions.size(), 24u);
  std::set<int> cities, kinds, trailers;
  int maxLevel = 0;
  for (const Mission& m : r.Missions) {
    cities.insert(m.StartCityIndex);
    cities.insert(m.FinishCityIndex);
    // Each mission stores index and name separately, so this catches one being edited without the
    // other.
    EXPECT_EQ(m.StartCityName, kCities[m.StartCityIndex].name) << m.MissionName;
    EXPECT_EQ(m.FinishCityName, kCities[m.FinishCityIndex].name) << m.MissionName;
    kinds.insert(int(m.MissionType));
    trailers.insert(int(m.TrailerType));
    maxLevel = std::max(maxLevel, m.Level);
  }
  EXPECT_EQ(cities.size(), 9u);
  EXPECT_EQ(kinds.size(), 2u);
  EXPECT_EQ(trailers.size(), 6u);
  EXPECT_GE(maxLevel, 10);
  // The tutorial hands a new player the first card.
  EXPECT_EQ(r.Missions[0].Level, 1);
  EXPECT_EQ(r.TakeTrailers.size(), 9u);
}

// Compares each job with the whole list. A job paired with itself is neither longer nor of a
// higher level, so it is skipped.
TEST(AuthoredContent, LongerAndHarderJobsPayMoreAndLeaveTimeToSpare) {
  const auto& jobs = SharedGameResource().Missions;
  for (const Mission& m : jobs) {
    // Straight line plus a quarter for the roads, at 70 km/h, with 30% to spare.
    double minutes = Distance(m) * 1.25 / 70.0 * 60.0 * 1.3;
    // For Bremen to Berlin the bound is 3.35 * 1.25 / 70 * 60 * 1.3, about 4.7 minutes, so a limit
    // of 5 would pass.
    EXPECT_GE(m.Time, minutes) << m.MissionName;
    for (const Mission& o : jobs) {
      // Distances within 0.05 km count as equal. A job 0.03 km shorter but one level higher is
      // therefore still harder, while a longer job of a lower level is not comparable and sets no
      // demand.
      bool harder = Distance(o) >= Distance(m) - 0.05 && o.Level >= m.Level &&
                    (Distance(o) > Distance(m) + 0.05 || o.Level > m.Level);
      if (!harder) continue;
      // Never less; clearly more once the job is clearly longer or harder.
      bool clearly = Distance(o) > Distance(m) + 0.5 || o.Level > m.Level + 1;
      EXPECT_GE(o.Money, m.Money) << o.MissionName << " vs " << m.MissionName;
      EXPECT_GE(o.Xp, m.Xp) << o.MissionName << " vs " << m.MissionName;
      // From level 3 to 4 at the same distance equal pay is allowed; from 3 to 5 both money and xp
      // must rise.
      if (clearly) {
        EXPECT_GT(o.Money, m.Money) << o.MissionName << " vs " << m.MissionName;
        EXPECT_GT(o.Xp, m.Xp) << o.MissionName << " vs " << m.MissionName;
      }
    }
  }
}

TEST(AuthoredContent, TrucksRunFromStarterToFlagship) {
  const auto& trucks = SharedGameResource().trucks;
  ASSERT_EQ(trucks.size(), 12u);
  for (size_t i = 1; i < trucks.size(); ++i) {
    EXPECT_GT(trucks[i].truckPower, trucks[i - 1].truckPower) << trucks[i].truckName;
    EXPECT_GE(trucks[i].truckTroq, trucks[i - 1].truckTroq) << trucks[i].truckName;
    EXPECT_GT(trucks[i].Money, trucks[i - 1].Money) << trucks[i].truckName;
  }
  const auto& drivers = SharedGameResource().Drivers;
  // The first driver stands apart and the rest fill pages of four. The size is unsigned, so an
  // empty list wraps to a remainder of 3 and fails here too.
  EXPECT_EQ((drivers.size() - 1) % 4, 0u);
  EXPECT_GE(drivers.size(), 9u);
}

TEST(AuthoredContent, EveryTutorialStepHasItsOwnText) {
  const LearingResource& l = SharedLearningResource();
  std::vector<std::string> texts = {l.homeText.start, l.homeText.garage, l.homeText.job, l.homeText.drivers,
                                    l.homeText.company, l.homeText.setting, l.homeText.skill, l.homeText.finish,
                                    l.jobText.start, l.jobText.level, l.jobText.time, l.jobText.money,
                                    l.jobText.finish, l.selectDriverTexxt.start, l.selectDriverTexxt.driver,
                                    l.selectDriverTexxt.finish};
  const auto& g = l.gamePlayStartText;
  for (auto* s : {&g.start, &g.gas, &g.brake, &g.right, &g.left, &g.handBrake, &g.starStop, &g.gear, &g.pause,
                  &g.head, &g.camera, &g.righLight, &g.leftLight, &g.hazard, &g.horn, &g.attach, &g.finish})
    texts.push_back(*s);
  const auto& m = l.gamePlayMidTex;
  for (auto* s : {&m.start, &m.speed, &m.rpm, &m.fuel, &m.heat, &m.time, &m.map, &m.bigMap, &m.finish})
    texts.push_back(*s);
  const auto& f = l.gamePlayFinishText;
  for (auto* s : {&f.start, &f.deliveryButton, &f.backward, &f.forward, &f.skip, &f.deliverySkipButton, &f.finish})
    texts.push_back(*s);
  // This is 16 + 17 + 9 + 7. The lists above are written by hand, so a new tutorial step must be
  // added to one of them and to this total.
  EXPECT_EQ(texts.size(), 49u);
  // The set keeps one copy of equal texts, so two steps sharing a text, or two left empty, make it
  // smaller.
  std::set<std::string> distinct(texts.begin(), texts.end());
  EXPECT_EQ(distinct.size(), texts.size());
}

}  // namespace
}  // namespace data
