/*
 * Checks the hired drivers and the running job as they are kept in the store, and the date text
 * the job's start time uses. Each change goes through a setter, is read back from the file through
 * a second store, and is then loaded again by a new launch. A launch replaces the pool, so
 * references taken from an earlier one must not be used after it.
 */
#include "data_fixture.h"

namespace data::test {
namespace {

using namespace std::chrono;

TEST_F(PoolTest, HiringAndDismissingStoreTheDigitsInHiringOrder) {
  Drivers& d = Launch().Drivers();
  // One digit stands for one driver with no separator, so hiring appends a digit to the current
  // text and the order of hiring is the order of the list.
  d.SetValues(d.Values() + "2");
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "2");
  d.SetValues(d.Values() + "7");
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "27");
  d.SetValues(d.Values() + "0");
  EXPECT_EQ(d.DriverIndexs, (std::vector<int32_t>{2, 7, 0}));
  // The argument is a driver id, not a position: removing 2 from 270 leaves 70, while removing
  // position 2 would leave 27.
  d.DeleteDrive(2);
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "70");

  Drivers& again = Launch().Drivers();
  EXPECT_EQ(again.Values(), "70");
  EXPECT_EQ(again.DriverIndexs, (std::vector<int32_t>{7, 0}));
  again.DeleteDrive(0);
  again.DeleteDrive(7);
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "");
  // Dismissing the last driver stores an empty text and keeps the key.
  EXPECT_TRUE(OpenStore()->HasKey("Drivers"));
}

TEST_F(PoolTest, AHireTextThatIsNotAllDigitsIsRefusedAndChangesNothing) {
  Drivers& d = Launch().Drivers();
  d.SetValues("3");
  // An empty text is refused here too, although dismissing the last driver may store one.
  for (const char* bad : {"", "3x", "x3", "3 4"}) EXPECT_THROW(d.SetValues(bad), std::invalid_argument) << bad;
  EXPECT_EQ(d.Values(), "3");
  EXPECT_EQ(d.DriverIndexs, std::vector<int32_t>{3});
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "3");
}

TEST_F(PoolTest, APaidOutJobKeepsItsLastValuesAndTheStartTimeToTheSecond) {
  const DateTime second = local_days{2024y / March / 9} + 23h + 59min + 58s;
  const DateTime start = second + 250ms;
  Drivers::DriverMission& m = Launch().Drivers().driverMission;
  m.SetJob(4, 2500, start, 24);
  EXPECT_EQ(OpenStore()->GetText("Job"), "True");
  EXPECT_EQ(OpenStore()->GetText("StartTime"), "2024-03-09 23:59:58");
  // The overload with one argument changes the flag alone; driver, pay, start and duration keep
  // their values.
  Launch().Drivers().driverMission.SetJob(false);  // the payout

  Drivers::DriverMission& again = Launch().Drivers().driverMission;
  EXPECT_FALSE(again.Job());
  EXPECT_EQ(OpenStore()->GetText("Job"), "False");
  EXPECT_EQ(again.WorkDriverId(), 4);
  EXPECT_EQ(again.MissionMoney(), 2500);
  // The 250 ms are lost because the stored text ends at whole seconds.
  EXPECT_EQ(again.StartTime(), second) << "kept to the second";
  EXPECT_EQ(again.JobTime(), 24);
}

TEST(DateTimeText, ReadsBackWhatItWritesAndRefusesEverythingElse) {
  // The values cover the lowest date, a leap day in a century year, and the last second of year
  // 9999.
  for (DateTime t : {kZeroDateTime, DateTime{local_days{2000y / February / 29} + 12h + 5s},
                     DateTime{local_days{9999y / December / 31} + 23h + 59min + 59s}})
    EXPECT_EQ(ParseDateTime(FormatDateTime(t)), t) << FormatDateTime(t);
  EXPECT_EQ(FormatDateTime(kZeroDateTime), "0001-01-01 00:00:00");
  // Fields must be in range and have fixed width: 2023 has no 29 February, hour 24 and a one-digit
  // month fail, and so does a T separator or a trailing Z.
  for (const char* bad : {"", "2023-02-29 10:00:00", "2024-13-01 10:00:00", "2024-01-01 24:00:00",
                          "2024-01-01 10:60:00", "2024-01-01T10:00:00", "2024-1-01 10:00:00",
                          "2024-01-01 10:00:00Z", "0000-01-01 00:00:00", "3/9/2024 11:59:58 PM"})
    EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
}

}  // namespace
}  // namespace data::test
