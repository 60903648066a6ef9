#include "players/ball_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/common/timed_sence.h"

namespace fox::test {
namespace {

// Lengths are in design pixels and times in seconds.
constexpr float frameTime = 0.025F;
constexpr float physicsStep = 0.03F;
constexpr int framesPerDecision = 10;
constexpr float fingerSpeed = 720;
constexpr int stepsForeseen = 67;  // Two seconds.

constexpr Rect field{{2.5, 2.5}, {475, 643}};
/// How far a ball's centre is from the middle of a wall that it touches.
constexpr float reach = 25;
/// The gaps start under a finger at the window's centre, and follow it within these limits.
constexpr Vec2 lowestGap{49, 49};
constexpr Vec2 highestGap{431, 591};
/// A ball this near the middle of a gap surely passes, and one this far from it surely does not.
constexpr float surePass = 22;
constexpr float sureMiss = 70;

using Axis = float Vec2::*;

Axis otherThan(Axis axis) {
    return axis == &Vec2::x ? &Vec2::y : &Vec2::x;
}

Vec2 toDesign(Vec2 point) {
    return point / designScale();
}

struct Room {
    Rect box;
    int colour;
};

/// A pair of moving walls, which slides `along` one axis and stands at `line` on the other.
struct Barrier {
    Axis along;
    float line;
};

struct Ball {
    const Sprite* picture;
    Vec2 position;
    Vec2 velocity;
    /// For each room, how many gaps lie between it and this ball's colour.
    std::vector<int> gapsFromHome;
};

/// A ball that will come to a barrier.
struct Arrival {
    float time;
    float place;     ///< Along the barrier.
    float drift;     ///< Its speed along the barrier.
    float crossing;  ///< The time from then until its centre is through.
    bool isWelcome;

    float placeAt(float when) const { return place + drift * std::clamp(when - time, 0.F, 1.5F * crossing); }
};

float towards(float from, float to, float time) {
    return from + std::clamp(to - from, -fingerSpeed * time, fingerSpeed * time);
}

class BallPlayer {
public:
    explicit BallPlayer(Driver& app) : app_(app) {
        for (const Sprite* zone : app.pictures("game35_color_")) {
            const Rect box{toDesign(zone->box().origin), toDesign(zone->box().size)};
            rooms_.push_back({box.intersection(field), colourOf(*zone)});
        }
        for (const Sprite* wall : app.pictures("game35_movewall_")) {
            const Axis along = wall->size().x > wall->size().y ? &Vec2::x : &Vec2::y;
            barriers_.push_back({along, toDesign(wall->position()).*otherThan(along)});
        }
        for (const Sprite* ball : app.pictures("game35_ball_"))
            balls_.push_back({ball, toDesign(ball->position()), {}, gapsFromColour(colourOf(*ball))});
    }

    void play(Duration limit) {
        const auto& screen = app_.screen<TimedSence>();
        const int frames = static_cast<int>(limit.inSeconds() / frameTime);
        Vec2 finger = designSize / 2;
        Arrival across{};
        Arrival up{};
        app_.press(fromDesign(finger));
        for (int frame = 0; frame < frames && screen.state() == TimedSence::State::playing; ++frame) {
            if (frame % framesPerDecision == 0) {
                across = chooseAim(&Vec2::x, finger.x);
                up = chooseAim(&Vec2::y, finger.y);
            }
            const float sinceDecision = static_cast<float>(frame % framesPerDecision + 1) * frameTime;
            const Vec2 way =
                Vec2{aimAt(across, &Vec2::x, sinceDecision), aimAt(up, &Vec2::y, sinceDecision)} - finger;
            finger = finger + way / std::max(1.F, way.length() / (fingerSpeed * frameTime));
            app_.slide(fromDesign(finger));
            app_.wait(std::chrono::duration<float>(frameTime));
            watchBalls();
        }
        app_.release(fromDesign(finger));
    }

private:
    static int colourOf(const Sprite& sprite) {
        return sprite.picture()[sprite.picture().rfind('_') + 1] - '0';
    }

    static float aimAt(const Arrival& aim, Axis along, float time) {
        return std::clamp(aim.placeAt(time), lowestGap.*along, highestGap.*along);
    }

    void watchBalls() {
        for (Ball& ball : balls_) {
            const Vec2 now = toDesign(ball.picture->position());
            if (now != ball.position) ball.velocity = (now - ball.position) / frameTime;
            ball.position = now;
        }
    }

    /// The room that holds the point, or else the nearest.
    std::size_t roomAt(Vec2 point) const {
        const auto distance = [point](const Room& room) {
            const Rect& box = room.box;
            return std::max(
                {box.left() - point.x, point.x - box.right(), box.bottom() - point.y, point.y - box.top()});
        };
        return static_cast<std::size_t>(std::ranges::min_element(rooms_, {}, distance) - rooms_.begin());
    }

    bool isBarrier(Axis along, float line) const {
        return std::ranges::any_of(barriers_, [=](const Barrier& barrier) {
            return barrier.along == along && std::abs(barrier.line - line) < 1;
        });
    }

    bool areJoined(const Room& a, const Room& b) const {
        const Rect shared = Rect{a.box.origin - Vec2{0.5, 0.5}, a.box.size + Vec2{1, 1}}.intersection(b.box);
        if (shared.isEmpty()) return false;
        const Axis along = shared.size.x > shared.size.y ? &Vec2::x : &Vec2::y;
        return shared.size.*along > 2 * reach && isBarrier(along, shared.centre().*otherThan(along));
    }

    std::vector<int> gapsFromColour(int colour) const {
        std::vector<int> gaps;
        for (const Room& room : rooms_)
            gaps.push_back(room.colour == colour ? 0 : static_cast<int>(rooms_.size()));
        for (std::size_t round = 0; round < rooms_.size(); ++round) {
            for (std::size_t a = 0; a < rooms_.size(); ++a) {
                for (std::size_t b = 0; b < rooms_.size(); ++b)
                    if (areJoined(rooms_[a], rooms_[b])) gaps[a] = std::min(gaps[a], gaps[b] + 1);
            }
        }
        return gaps;
    }

    /// Follows the ball round its room, as if no gap were open, and notes where it meets the barriers that
    /// slide `along`.
    void foresee(const Ball& ball, Axis along, std::vector<Arrival>& arrivals) const {
        const std::size_t room = roomAt(ball.position);
        const Rect& box = rooms_[room].box;
        Vec2 position = ball.position;
        Vec2 velocity = ball.velocity;
        for (int step = 0; step < stepsForeseen; ++step) {
            const float time = static_cast<float>(step) * physicsStep;
            for (const Axis axis : {&Vec2::x, &Vec2::y}) {
                const float speed = velocity.*axis;
                const float side = box.origin.*axis + (speed > 0 ? box.size.*axis : 0);
                const float distance = std::abs(side - position.*axis);
                if (speed == 0 || distance > reach + std::abs(speed) * physicsStep / 2) continue;
                velocity.*axis = -speed;
                if (axis == along || !isBarrier(along, side)) continue;

                const float crossing = std::min(distance / std::abs(speed), 0.5F);
                Vec2 beyond = position;
                beyond.*axis = side + std::copysign(reach, speed);
                const int gain = ball.gapsFromHome[room] - ball.gapsFromHome[roomAt(beyond)];
                if (gain != 0)
                    arrivals.push_back({time, position.*along, velocity.*along, crossing, gain > 0});
            }
            position = position + velocity * physicsStep;
        }
    }

    /// What it is worth to follow `aim` from `gap`: balls let home count for it, and balls let astray
    /// against.
    static float worthOf(const Arrival& aim, Axis along, float gap, const std::vector<Arrival>& arrivals) {
        float worth = -std::abs(aim.place - gap) / 10'000;
        for (const Arrival& arrival : arrivals) {
            const auto missAt = [&](float time) {
                return std::abs(towards(gap, aimAt(aim, along, time), time) - arrival.placeAt(time));
            };
            const float first = missAt(arrival.time);
            const float second = missAt(arrival.time + arrival.crossing);
            // What is far off can still be seen to later.
            const float urgency = std::exp(-2 * arrival.time);
            if (arrival.isWelcome) {
                if (std::max(first, second) < surePass) worth += urgency;
            } else if (first < sureMiss) {
                worth -= 2 * urgency * urgency * std::min(1.F, (sureMiss - first) / surePass);
            }
        }
        return worth;
    }

    /// Either a welcome ball to escort through the gap, or a place at which to keep the gap out of the way.
    Arrival chooseAim(Axis along, float gap) const {
        std::vector<Arrival> arrivals;
        for (const Ball& ball : balls_) foresee(ball, along, arrivals);

        std::vector<Arrival> aims{{.place = gap}};
        const int places = static_cast<int>((highestGap.*along - lowestGap.*along) / surePass) + 1;
        for (int i = 0; i < places; ++i)
            aims.push_back({.place = lowestGap.*along + static_cast<float>(i) * surePass});
        std::ranges::copy_if(arrivals, std::back_inserter(aims), &Arrival::isWelcome);
        return std::ranges::max(aims, {},
                                [&](const Arrival& aim) { return worthOf(aim, along, gap, arrivals); });
    }

    Driver& app_;
    std::vector<Room> rooms_;
    std::vector<Barrier> barriers_;
    std::vector<Ball> balls_;
};

}  // namespace

void playBalls(Driver& app, Duration limit) {
    BallPlayer(app).play(limit);
}

}  // namespace fox::test
