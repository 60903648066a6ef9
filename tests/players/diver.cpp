/*
 * Plays the level with one finger held down. Until the time is up or the state leaves playing,
 * play() alternates steer() with a wait of one glance. Each steer() takes a fresh look(), has
 * chooseTarget() pick a goal, and slides the finger towards the cheapest of sixteen headings.
 * lastSeen_ and patrolStop_ carry over from glance to glance, and look() divides by the length of
 * a glance, so it must run exactly once in each. Reckoning is in design pixels, and positions are
 * converted on the way in and out.
 */
#include "players/diver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fox::test {
namespace {

constexpr Duration glance = 0.2s;
constexpr float heroSpeed = 100;
constexpr int headings = 16;
/// How many glances the player thinks ahead.
constexpr int foresight = 7;
// Danger fades to nothing at this distance from the box in which a fish touches the hero.
constexpr float comfortableGap = 55;
/// Where the hero is out of reach of what comes in from the sides.
constexpr Rect openWater{{110, 45}, {580, 1030}};
constexpr std::array<Vec2, 4> patrol{{{260, 300}, {540, 300}, {540, 850}, {260, 850}}};

Vec2 inDesign(Vec2 point) {
    return point / designScale();
}

Vec2 keptIn(const Rect& area, Vec2 point) {
    return {std::clamp(point.x, area.left(), area.right()), std::clamp(point.y, area.bottom(), area.top())};
}

}  // namespace

Diver::Diver(Driver& app)
    : app_(app), screen_(app.screen<GameSence4>()), hero_(*app.shown<Game4Hero>().at(0)) {}

bool Diver::play(Duration limit) {
    const Vec2 middle = fromPercent({50, 50});
    app_.press(middle);
    for (Duration passed; passed < limit && screen_.state() == TimedSence::State::playing; passed += glance) {
        steer();
        app_.wait(glance);
    }
    app_.release(middle);
    return screen_.state() == TimedSence::State::won;
}

std::vector<Diver::Sighting> Diver::look() {
    const Rect belowTopBar{{}, fromPercent({100, 80})};
    const float radius = hero_.radius() / designScale().x;
    std::vector<Sighting> fish;
    std::map<const Node*, Vec2> seen;
    for (const Game4Enemy* enemy : app_.shown<Game4Enemy>()) {
        if (!enemy->sceneBox().overlaps(belowTopBar)) continue;
        const Vec2 at = inDesign(enemy->position());
        const auto before = lastSeen_.find(enemy);
        // A fish that seems to have moved 50 pixels or more in one glance, which is 250 a second,
        // counts as new and gets no velocity until the next look.
        const bool followed = before != lastSeen_.end() && (at - before->second).length() < 50;
        fish.push_back({at, followed ? (at - before->second) / glance.inSeconds() : Vec2{},
                        enemy->traits().bodySize() / 2 + Vec2{radius, radius},
                        hero_.growth.canEat(enemy->type()) ? enemy->traits().points : 0});
        seen[enemy] = at;
    }
    lastSeen_ = std::move(seen);
    return fish;
}

Vec2 Diver::chooseTarget(Vec2 hero, const std::vector<Sighting>& fish) {
    if ((patrol[patrolStop_] - hero).length() < 80) patrolStop_ = (patrolStop_ + 1) % patrol.size();
    Vec2 target = patrol[patrolStop_];
    float best = 0;
    for (const Sighting& prey : fish) {
        // The lead uses the time to reach where the prey is now. For prey 200 away that swims at
        // 30 a second, that is 2 s, so the aim is 60 ahead of it.
        const Vec2 meeting = prey.at + prey.velocity * ((prey.at - hero).length() / heroSpeed);
        // Deadly fish have worth 0, so their appeal of 0 never beats `best`. The 20 keeps the
        // divisor above zero when the hero is already there.
        const float appeal = std::sqrt(static_cast<float>(prey.worth)) / ((meeting - hero).length() + 20);
        if (appeal > best && openWater.contains(meeting)) {
            best = appeal;
            target = meeting;
        }
    }
    return target;
}

void Diver::steer() {
    const Vec2 hero = inDesign(hero_.position());
    const std::vector<Sighting> fish = look();
    const Vec2 toTarget = chooseTarget(hero, fish) - hero;

    const auto costOf = [&](Vec2 way) {
        float cost = -(way.x * toTarget.x + way.y * toTarget.y) / (toTarget.length() + 1);
        for (int ahead = 1; ahead <= foresight; ++ahead) {
            const float time = static_cast<float>(ahead) * glance.inSeconds();
            const Vec2 at = hero + way * heroSpeed * time;
            cost += (at - keptIn(openWater, at)).length() / 200;
            for (const Sighting& other : fish) {
                if (other.worth > 0) continue;
                // `reach` includes the hero's radius, so the hero can be treated as a point from
                // here on.
                const Rect deadly{other.at + other.velocity * time - other.reach, other.reach * 2};
                const float threat = std::max(1 - (at - keptIn(deadly, at)).length() / comfortableGap, 0.F);
                // Near dangers outweigh later ones: a full threat costs about 14 at 0.2 s, but
                // only about 1 at 1.4 s.
                cost += threat * threat * threat / (time * time + 0.1F) * 2;
            }
        }
        return cost;
    };

    std::vector<Vec2> ways;
    for (int heading = 0; heading < headings; ++heading) {
        const double angle = 2 * std::numbers::pi * heading / headings;
        ways.emplace_back(std::cos(angle), std::sin(angle));
    }
    app_.slide(hero_.sceneBox().centre() + fromDesign(std::ranges::min(ways, {}, costOf) * 30));
}

}  // namespace fox::test
