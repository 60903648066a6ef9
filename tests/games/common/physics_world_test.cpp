#include "games/common/physics_world.h"

#include "support/app_test.h"

namespace fox::test {
namespace {

TEST(PhysicsWorld, APictureIsDrawnBetweenTheLastTwoStepsUnlessItsBodyWasPutWhereItIs) {
    constexpr float pixelsPerMetre = 10;
    PhysicsWorld physics(pixelsPerMetre, {0, 0});
    b2BodyDef moving;
    moving.type = b2_dynamicBody;
    moving.linearVelocity = {10, 0};
    moving.angularVelocity = b2_pi;
    Node flying;
    Node carried;
    Node parked;
    b2Body* flyingBody = physics.addBody(moving, &flying);
    b2Body* carriedBody = physics.addBody(moving, &carried);
    parked.setPosition({40, 40});
    physics.addBody({}, &parked);

    physics.step(0.1s);
    EXPECT_THAT(flying.position(), IsNear(Vec2{10, 0}));
    EXPECT_FLOAT_EQ(flying.rotation(), -18);
    carriedBody->SetTransform({5, 5}, 0);
    Node late;
    late.setPosition({30, 30});
    physics.addBody(moving, &late);

    physics.placePictures(0.25F);
    EXPECT_THAT(flying.position(), IsNear(Vec2{2.5, 0}));
    EXPECT_FLOAT_EQ(flying.rotation(), -4.5F);
    EXPECT_THAT(carried.position(), IsNear(Vec2{50, 50}));
    EXPECT_FLOAT_EQ(carried.rotation(), 0);
    EXPECT_THAT(late.position(), IsNear(Vec2{30, 30}));
    EXPECT_THAT(parked.position(), IsNear(Vec2{40, 40}));

    // Moved by hand later, and drawn again as far between the steps as before.
    physics.step(0.1s);
    physics.placePictures(0.5F);
    flyingBody->SetTransform({0, 0}, 0);
    physics.placePictures();
    EXPECT_THAT(flying.position(), IsNear(Vec2{0, 0}));
    EXPECT_THAT(carried.position(), IsNear(Vec2{55, 50}));
    EXPECT_THAT(late.position(), IsNear(Vec2{35, 30}));
}

}  // namespace
}  // namespace fox::test
