#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "support/driver.h"

namespace fox {

inline void PrintTo(Vec2 vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, point, "") {
    return (arg - Vec2(point)).length() < 0.05F;
}

/// A test that plays the app. It fails if a screen asks for a picture, sound or text that does not exist.
class AppTest : public testing::Test, public Driver {
protected:
    void TearDown() override { EXPECT_THAT(missing(), IsEmpty()) << "a screen asked for these in vain"; }
};

}  // namespace test
}  // namespace fox
