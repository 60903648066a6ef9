/*
 * Steers the platformer's hero by reading the scene, foreseeing where dangers will be and tapping
 * four buttons with one simulated finger. Each decision starts from a standing hero: it refreshes
 * the mountain if walls may have changed, predicts the dangers, then tries to shoot, to advance,
 * or else to evade. Plans are paths of one point per physics step, so hero and dangers can be
 * compared at the same moment. Time is counted in now_, which advances in step with the app, and
 * the finger's state decides when a button may be pressed.
 */
#include "players/climber.h"

#include <algorithm>
#include <cmath>

namespace fox::test {
namespace {

using Cell = Mountain::Cell;

constexpr float stepSeconds = Mountain::stepSeconds;
constexpr float heroRadius = Mountain::heroRadius;
// In cells per step, at 4.5 cells a second.
constexpr float shotStride = 4.5F * stepSeconds;
constexpr float safeRoom = 0.35F;

// In physics steps.
constexpr int fingerTravel = 12;
// Also the length of each danger's path, which roomOn() relies on when it indexes them. At 40
// steps a second it is 4.5 s, less than the 6 s between a cannon's shots.
constexpr int foresight = 180;
constexpr int firePeriod = 240;
constexpr int second = 40;
/// After this long without a jump the player tries another take-off.
constexpr int patience = 12 * second;

/// From scene units, or from metres a second, to cells.
Vec2 inCells(Vec2 point) {
    return point / fromDesign({30, 30});
}
Vec2 paceOf(const Actor& actor) {
    return Vec2{actor.body->GetLinearVelocity().x, actor.body->GetLinearVelocity().y} / designScale();
}

}  // namespace

Climber::Climber(Driver& app)
    : app_(app),
      screen_(app.screen<GameSence1>()),
      hero_(*app.shown<Game1Hero>().at(0)),
      exitFoot_(inCells(app.picture("game1_exit.png").position() - fromDesign({0, 50}))) {
    // The order must match the Button enumeration, whose values index buttons_.
    const std::array names{"left", "right", "up", "fire"};
    std::ranges::transform(names, buttons_.begin(), [&](const std::string& name) {
        return app.picture("game1_game_btn_" + name).position();
    });

    // The keys also tell dangers() which nodes are cannons.
    for (const Sprite* cannon : app.pictures("game1_enemy6_")) firedAt_[cannon] = 0;  // Until seen to fire.

    const TileMap map(readFile(files().asset(platformerMaps.fileOf(screen_.id()))).value());
    for (const Game1MoveRoad* road : app.shown<Game1MoveRoad>()) {
        // Pairs roads with map objects by order, so both lists must run alike. rafts_ and roads_
        // grow together and share their indices as well.
        const TileMap::Object& object = map.objects("objs").at(roads_.size());
        const float halfWidth = static_cast<float>(moveRoadCells(object.text("name"))) / 2;
        const Vec2 start = object.corner / 30 + Vec2{halfWidth, 1};
        // The object's "type" serves as a number of steps: a pace of 2 cells a second over 80
        // steps of 25 ms gives 4 cells. The raft swings between its starting point and that far to
        // the left of it.
        const float travel =
            std::abs(paceOf(*road).x) * stepSeconds * static_cast<float>(object.integer("type"));
        rafts_.push_back(
            {.lowX = start.x - travel, .highX = start.x, .halfWidth = halfWidth, .top = start.y});
        roads_.push_back(road);
    }
}

Mountain Climber::survey(bool withWalls) const {
    Mountain::Cells cells{};
    const auto mark = [&](const std::string& picture, Cell cell) {
        for (const Sprite* block : app_.pictures(picture)) {
            const Vec2 at = inCells(block->position());
            cells[static_cast<int>(at.x)][static_cast<int>(at.y)] = cell;
        }
    };
    mark("game1_blackwall", Cell::rock);
    if (withWalls) mark("game1_wall_", Cell::wall);
    std::vector<Vec2> burrs;
    for (const Sprite* burr : app_.pictures("game1_enemy5_")) burrs.push_back(inCells(burr->position()));
    return {cells, burrs, rafts_, exitFoot_};
}

bool Climber::play(Duration limit) {
    // The limit becomes steps, 300 s being 12000. A decision may itself pass time, so play can end
    // somewhat after the limit.
    const int end = now_ + static_cast<int>(limit.inSeconds() * second);
    while (now_ < end && screen_.state() == TimedSence::State::playing) {
        decide();
        pass(2);
    }
    return screen_.state() == TimedSence::State::won;
}

Vec2 Climber::centre() const {
    return inCells(hero_.position());
}

std::vector<Mountain::Raft> Climber::rafts() const {
    std::vector<Mountain::Raft> now = rafts_;
    for (std::size_t i = 0; i < now.size(); ++i) {
        now[i].x = inCells(roads_[i]->position()).x;
        now[i].speed = paceOf(*roads_[i]).x;
    }
    return now;
}

std::vector<Climber::Danger> Climber::dangers(bool butting) const {
    std::vector<Danger> seen;
    for (const Node* node : screen_.world().children()) {
        // Leaves out whatever is more than half a screen above or below the hero.
        if (std::abs(node->position().y - hero_.position().y) > screen_.size().y / 2) continue;
        if (const auto* enemy = dynamic_cast<const Game1Enemy*>(node); enemy && enemy->kind.killable)
            seen.push_back(foresee(*enemy, butting));
        if (const auto fired = firedAt_.find(node); fired != firedAt_.end())
            seen.push_back(nextShot(inCells(node->position()), fired->second));
        if (const auto* bullet = dynamic_cast<const Game1EnemyButtle*>(node))
            seen.push_back(foresee(*bullet, butting));
    }
    return seen;
}

void Climber::watchCannons() {
    for (const Game1EnemyButtle* shot : app_.shown<Game1EnemyButtle>()) {
        for (const Sprite* cannon : app_.pictures("game1_enemy6_")) {
            const Vec2 way = inCells(shot->position() - cannon->position());
            // The shot must be level with the cannon and flying away from it. Shots start one cell
            // out, so one that is 5.5 cells away has flown 4.5 cells and was fired a second ago.
            // If several shots match, the last one counts, which is harmless as nextShot() uses
            // only the remainder within the period.
            if (std::abs(way.y) < 0.5F && way.x * paceOf(*shot).x > 0)
                firedAt_[cannon] = now_ - static_cast<int>((std::abs(way.x) - 1) / shotStride);
        }
    }
}

Climber::Danger Climber::nextShot(Vec2 cannon, int firedAt) const {
    // With now_ at 500 and a shot at 30, 470 % 240 = 230 steps of the period are gone and 10
    // remain. Until then the path stays at the cannon; from then on it runs from one cell out
    // towards the hero's present side.
    const int due = firePeriod - (now_ - firedAt) % firePeriod;
    const float side = cannon.x < centre().x ? 1 : -1;
    Danger shot{.radius = 0.3F};
    for (int step = 0; step < foresight; ++step) {
        const float flown = step < due ? 0 : 1 + static_cast<float>(step - due) * shotStride;
        shot.path.push_back(cannon + Vec2{side * flown, 0.17});
    }
    return shot;
}

// Needs mountain_, so decide() builds that first. Bodies that are not dynamic are taken to fly on
// at an even pace.
Climber::Danger Climber::foresee(const Actor& actor, bool butting) const {
    const float radius = actor.body->GetFixtureList()->GetShape()->m_radius / designScale().x;
    Danger danger{.radius = radius, .killable = true, .walks = actor.body->GetType() == b2_dynamicBody};
    const std::optional<Vec2> buttedFrom = butting ? std::optional(feet()) : std::nullopt;
    Vec2 at = inCells(actor.position());
    Vec2 pace = paceOf(actor);
    for (int step = 0; step < foresight; ++step) {
        // Stored before moving, so path[0] is where the actor is now.
        danger.path.push_back(at);
        if (danger.walks) {
            const float front = at.x + std::copysign(radius, pace.x);
            // Walkers turn round at the map's edges but stop at solid cells.
            if (front < 0 || front > Mountain::columns) pace.x = -pace.x;
            if (mountain_->isSolid(front, at.y + 0.3F, buttedFrom)) pace.x = 0;
            // Comes before the floor test: gravity gives even a standing walker a downward pace,
            // which makes the test look below it. Two probes, a third of the radius to either
            // side, find the floor near a ledge's end.
            pace.y -= Mountain::gravity * stepSeconds;
            const auto isSolid = [&](float x) {
                return mountain_->isSolid(x, at.y + std::copysign(radius + 0.05F, pace.y), buttedFrom);
            };
            if (isSolid(at.x - radius / 3) || isSolid(at.x + radius / 3)) pace.y = 0;
        }
        at = at + pace * stepSeconds;
    }
    return danger;
}

float Climber::roomOn(const std::vector<Vec2>& path, int rest, const std::vector<Danger>& dangers) {
    float room = 99;
    // Once the path is used up, its last point stands for a resting hero, so the path must not be
    // empty. The room is the gap between the rims and is negative on contact: centres 1.2 apart
    // with radii adding up to 0.9 leave 0.3, less than safeRoom. Without dangers the result is 99.
    const std::size_t steps = std::min<std::size_t>(path.size() + rest, foresight);
    for (const Danger& danger : dangers) {
        for (std::size_t step = 0; step < steps; step += 2) {
            const Vec2 hero = path[std::min(step, path.size() - 1)];
            room = std::min(room, (hero - danger.path[step]).length() - danger.radius - heroRadius);
        }
    }
    return room;
}

std::vector<Vec2> Climber::walkTo(float x) const {
    constexpr float stride = Mountain::walkSpeed * stepSeconds;
    std::vector<Vec2> path{centre()};
    // Ends within one stride of the goal. Walls are not considered; shoot() checks the line for
    // them itself.
    while (std::abs(x - path.back().x) > stride)
        path.push_back(path.back() + Vec2{std::copysign(stride, x - path.back().x), 0});
    return path;
}

void Climber::decide() {
    // A hero in flight or in quick vertical motion gets no new orders.
    if (!hero_.canJump() || std::abs(paceOf(hero_).y) > 2) return lift();
    if (std::exchange(wallsChanged_, false)) {
        const std::size_t walls = app_.pictures("game1_wall_").size();
        // The exchange stores the new count in any case, but the costly survey runs only if the
        // count differs or there is no mountain yet. It must precede ledgeAt(), whose pointer is
        // used until the decision ends.
        if (std::exchange(walls_, walls) != walls || !mountain_) mountain_.emplace(survey());
    }
    const Mountain::Ledge* ledge = mountain_->ledgeAt(feet(), 1.5F);
    if (ledge == nullptr) return lift();
    watchCannons();
    dangers_ = dangers();
    if (!shoot() && !advance(*ledge)) evade(*ledge);
}

bool Climber::shoot() {
    const Vec2 hero = centre();
    for (const Danger& enemy : dangers_) {
        // Where it will be when the shot comes down.
        const Vec2 way = enemy.path[second * 3 / 4] - hero;
        const float distance = enemy.path[0].x - hero.x;
        if (!enemy.killable || std::abs(way.y) > 0.6F || std::abs(enemy.path[0].y - hero.y) > 2) continue;
        // Near enough now or near enough when the shot comes down will do.
        if (std::min(std::abs(way.x), std::abs(distance)) > 3.9F) continue;
        const std::vector<Vec2> line = walkTo(hero.x + distance);
        if (std::ranges::any_of(line, [&](Vec2 at) { return mountain_->isSolid(at.x, at.y); })) continue;

        const Side side = distance < 0 ? Side::left : Side::right;
        const bool facing = hero_.facing() == side;
        // Steps until the shot: what is left of the finger's way to the fire button, 12 if the
        // hero already faces the enemy, or 24 if it must turn first. If contact would come sooner,
        // the other plans get their chance.
        const int needed = facing && aim_ == Button::fire ? arrival_ - now_ : (facing ? 1 : 2) * fingerTravel;
        if (roomOn({hero}, std::max(needed, 0) + 2, dangers_) < 0) return false;
        if (reach(facing ? Button::fire : side == Side::left ? Button::left : Button::right)) {
            hold();
            lift();
        }
        // True even while the finger is still on its way, so that advance() does not send it
        // elsewhere.
        return true;
    }
    return false;
}

bool Climber::advance(const Mountain::Ledge& ledge) {
    const float x = centre().x;
    float goal = exitFoot_.x;
    if (ledge.raft) {
        // Ahead of the middle, for the raft slides away under the hero's feet.
        const Mountain::Raft raft = rafts()[*ledge.raft];
        goal = raft.x + std::copysign(raft.halfWidth - 0.3F, raft.speed);
        // How far the goal lies ahead in the raft's direction. On a raft of half width 1.5 the
        // hero stands still while the lag is below 1.8; once walking, it goes on until the lag is
        // down to 0.15. The two limits prevent constant starting and stopping.
        const float lag = (goal - x) * std::copysign(1.F, raft.speed);
        const bool secure = lag > -0.3F && lag < raft.halfWidth + 0.3F;
        if (secure && !(down_ && lag > 0.15F)) goal = x;
    } else if (!ledge.takeOffs.empty()) {
        const std::vector<float>& spots = ledge.takeOffs;
        // Each 12 s without a jump moves on to another spot. Of seven spots the choice runs 3, 6,
        // 2, 5 and so on, starting in the middle.
        const auto tries = static_cast<std::size_t>((now_ - lastJump_) / patience);
        goal = spots[(spots.size() / 2 + tries * (spots.size() / 3 + 1)) % spots.size()];
    }

    const bool arrived = std::abs(goal - x) < 0.1F;
    if (arrived || ledge.raft) {
        if (const std::optional<Mountain::Jump> jump = bestJump(ledge.jumpsToExit)) {
            make(*jump);
            return true;
        }
    }
    // Looks only half a second of walking ahead, as the next decision comes soon, but adds rest
    // time to see what would reach the hero there.
    std::vector<Vec2> path = walkTo(goal);
    path.resize(std::min<std::size_t>(path.size(), second / 2));
    if (roomOn(path, arrived ? 2 * second : second, dangers_) < safeRoom) return false;
    goTowards(goal);
    return true;
}

void Climber::evade(const Mountain::Ledge& ledge) {
    const float x = centre().x;
    if (roomOn({centre()}, 2 * second, dangers_) >= safeRoom) return goTowards(x);

    const auto roomAt = [&](float refuge) {
        std::vector<Vec2> path = walkTo(refuge);
        // The hero stands still for the 12 steps that the finger needs before the walk begins.
        path.insert(path.begin(), fingerTravel, centre());
        return roomOn(path, second, dangers_);
    };
    const float left = std::max(x - 4, ledge.from);
    const float right = std::min(x + 4, ledge.to);
    const float refuge = std::ranges::max(left, right, {}, roomAt);
    if (roomAt(refuge) < safeRoom) {
        // Here any ledge with a way up will do, even one farther from the exit. The finger is
        // brought to the button first because make() gives up if it is not there.
        if (const auto jump = bestJump(Mountain::noWayUp)) {
            while (!reach(Button::up)) pass(1);
            return make(*jump);
        }
    }
    // No one outruns a shot, but `shoot` can meet it.
    std::erase_if(dangers_, [](const Danger& danger) { return !danger.walks; });
    if (roomOn({centre()}, 2 * second, dangers_) >= safeRoom) return goTowards(x);
    // Without second thoughts, each of which would cost the finger's travel.
    for (const int end = now_ + 2 * second; now_ < end && std::abs(refuge - centre().x) >= 0.1F; pass(1))
        goTowards(refuge);
}

std::optional<Mountain::Jump> Climber::bestJump(int jumpsToExit) const {
    const std::vector<Mountain::Raft> now = rafts();
    std::optional<Mountain::Jump> best;
    for (Mountain::Jump& jump : mountain_->jumpsFrom(feet(), &now)) {
        // Compares slack before the room is worked out, since that is the dearer test.
        if (jump.landing->jumpsToExit >= jumpsToExit || (best && jump.slack <= best->slack)) continue;
        // Butting a floor open may bring down whatever walks on it.
        const float room = jump.butts ? roomOn({centre() + Vec2{0, 0.7}}, 3 * second, dangers(true)) - 1
                                      : roomOn(jump.path, second, dangers_);
        if (room >= safeRoom) best = std::move(jump);
    }
    return best;
}

void Climber::make(const Mountain::Jump& jump) {
    // While the finger is travelling nothing happens, and a later decision tries again.
    if (!reach(Button::up)) return;
    hold();
    lift();
    lastJump_ = now_;
    // The jump may have broken a wall, so the next decision on the ground counts them anew.
    wallsChanged_ = true;
    // A delay beyond the path means a jump without steering. Otherwise it must be at least 1, for
    // the path is read at delay - 1, and long enough for the finger to arrive, as the result of
    // reach() is not checked.
    if (jump.delay >= std::ssize(jump.path)) return;

    reach(jump.side == Side::left ? Button::left : Button::right);
    pass(jump.delay);
    // After butting a wall the hero just drops back. Otherwise a tap sets its course until it lands.
    if (std::abs(centre().y - jump.path[jump.delay - 1].y) > 0.4F) return;
    hold();
    pass(2);
    lift();
}

void Climber::goTowards(float x) {
    const float way = x - centre().x;
    if (std::abs(way) < 0.1F) {
        // Changing to this button lifts the finger, which stops the walk, and has it waiting where
        // the next jump needs it.
        reach(Button::up);
    } else if (reach(way < 0 ? Button::left : Button::right)) {
        hold();
    }
}

bool Climber::reach(Button button) {
    // Lifts before aim_ changes, because lift() releases at the button that aim_ names. Asking
    // again for the same button does not restart the 12 steps of travel.
    if (button != aim_) {
        lift();
        aim_ = button;
        arrival_ = now_ + fingerTravel;
    }
    return now_ >= arrival_;
}

void Climber::hold() {
    // Presses only if the finger is up, so repeated calls keep one touch going.
    if (!std::exchange(down_, true)) app_.press(buttons_[static_cast<int>(aim_)]);
}

void Climber::lift() {
    if (std::exchange(down_, false)) app_.release(buttons_[static_cast<int>(aim_)]);
}

void Climber::pass(int steps) {
    // One step is 25 ms. Time must pass through here, or now_ would fall behind the app and spoil
    // arrivals and shot forecasts.
    app_.wait(steps * 25ms);
    now_ += steps;
}

}  // namespace fox::test
