// The game is released without assertions, and an empty figure must still stop it there.
#define NDEBUG

#include <gtest/gtest.h>

#include "Classes/rules/Money.h"

namespace nightlanterns {

TEST(Rules, AnEmptyFigureStopsTheGameWithoutAssertionsToo) { EXPECT_DEATH(money_unit(""), "len > 0"); }

}  // namespace nightlanterns
