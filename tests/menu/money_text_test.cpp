/*
 * Checks that whole amounts print as plain digits, even in the millions, while a fraction is kept.
 */
#include "menu/money_text.h"

#include <gtest/gtest.h>

namespace menu {
namespace {

TEST(MoneyText, WholeAmountsWithoutDecimals) {
  EXPECT_EQ(MoneyText(0), "0");
  EXPECT_EQ(MoneyText(12500), "12500");
  EXPECT_EQ(MoneyText(20000000), "20000000");
  EXPECT_EQ(MoneyText(12.5f), "12.5");
}

}  // namespace
}  // namespace menu
