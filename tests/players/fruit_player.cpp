/*
 * Plays by reading the fruits from the sprites, working out chains on a copy of the board, and
 * dragging the best one through the real screen. moves() is the common source: bestMove() picks
 * from it by points per second for playLevel(), and startLargestFruitClearing() picks by size.
 * Cells are numbered from 1, while the fruits are stored from index 0, hence the many `- 1`.
 * start() must come first, since the other methods read a board that has been dealt.
 */
#include "players/fruit_player.h"

#include <algorithm>
#include <stdexcept>

#include "games/boards/fruit/game_sence23.h"

namespace fox::test {
namespace {

constexpr Duration timePerChain = 1.2s;
constexpr Duration timePerLink = 0.15s;

/// The cells that could follow `cell` in `chain`.
std::vector<int> waysOn(const FruitBoard::Fruits& fruits, const std::vector<int>& chain, int cell) {
    // The numbers of touching cells differ by at most one row and one column. This only narrows
    // the search; isNear() decides, as close numbers can lie at opposite ends of two rows.
    constexpr int reach = FruitBoard::columns + 1;
    std::vector<int> ways;
    for (int next = std::max(cell - reach, 1); next <= std::min(cell + reach, FruitBoard::cellCount);
         ++next) {
        if (fruits[next - 1].type == fruits[cell - 1].type && FruitBoard::isNear(cell, next) &&
            std::ranges::find(chain, next) == chain.end())
            ways.push_back(next);
    }
    return ways;
}

/// Takes the neighbour with the fewest ways on, lest it be cut off, but a dead end only when nothing else is
/// left.
std::vector<int> chainFrom(const FruitBoard::Fruits& fruits, int first) {
    std::vector<int> chain{first};
    while (true) {
        const std::vector<int> ways = waysOn(fruits, chain, chain.back());
        if (ways.empty()) return chain;
        // Pairs compare the dead-end flag first, and false sorts before true. Among neighbours
        // with 3, 0 and 1 ways on, the one with 1 wins, then 3, and 0 comes last.
        chain.push_back(std::ranges::min(ways, {}, [&](int cell) {
            const std::size_t onward = waysOn(fruits, chain, cell).size();
            return std::pair{onward == 0, onward};
        }));
    }
}

bool isUndecided(const Driver& app) {
    return app.screen<GameSence23>().state() == TimedSence::State::playing;
}

}  // namespace

void FruitPlayer::start(int level) {
    app_.open(Game::fruit, level);
    app_.wait(4s);
    if (app_.shows("game23_tishi_")) app_.tap("game23_tishi_");
}

FruitBoard::Fruits FruitPlayer::shownFruits() const {
    FruitBoard::Fruits fruits;
    for (const Game23Fruit* sprite : app_.shown<Game23Fruit>())
        fruits.at(sprite->tag() - 1) = sprite->fruit();
    return fruits;
}

int FruitPlayer::shownScore() const {
    return std::stoi(app_.textAt({83.75, 82}));
}

std::vector<FruitPlayer::Move> FruitPlayer::moves() const {
    const FruitBoard::Fruits fruits = shownFruits();
    std::vector<Move> found;
    for (int first = 1; first <= FruitBoard::cellCount; ++first) {
        // Each start needs a board of its own, because dragging and releasing change it. A chain
        // for which releaseChain() yields no clearing is left out.
        FruitBoard imagined(app_.screen<GameSence23>().id(), fruits);
        const std::vector<int> chain = chainFrom(fruits, first);
        imagined.beginChain(first);
        for (const int cell : chain) imagined.dragTo(cell);
        if (const auto clearing = imagined.releaseChain()) found.push_back({chain, *clearing});
    }
    if (found.empty()) throw std::runtime_error("no two like fruits touch");
    return found;
}

FruitPlayer::Move FruitPlayer::bestMove() const {
    return std::ranges::max(moves(), {}, [](const Move& move) {
        // These are the same waits that draw() makes, so a chain of 3 costs 1.65 s and one of 10
        // costs 2.7 s.
        const Duration time = timePerChain + timePerLink * move.chain.size();
        return static_cast<float>(move.clearing.points()) / time.inSeconds();
    });
}

// The finger stays down at the end, so the caller has to release it, as play() does.
void FruitPlayer::draw(const std::vector<int>& chain) {
    app_.wait(timePerChain);
    app_.press(GameSence23::centreOf(chain.front()));
    for (const int cell : chain) {
        app_.slide(GameSence23::centreOf(cell));
        app_.wait(timePerLink);
    }
}

void FruitPlayer::play(const std::vector<int>& chain) {
    draw(chain);
    app_.release(GameSence23::centreOf(chain.back()));
}

bool FruitPlayer::playLevel() {
    while (isUndecided(app_)) play(bestMove().chain);
    return app_.screen<GameSence23>().state() == TimedSence::State::won;
}

int startLargestFruitClearing(Driver& app) {
    FruitPlayer player(app);
    // Should a level end first, the next attempt gets another deal, as the time of day has moved on.
    constexpr int attempts = 20;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        player.start(infoOf(Game::fruit).levels);
        while (isUndecided(app)) {
            const std::vector<FruitPlayer::Move> moves = player.moves();
            const auto size = [](const FruitPlayer::Move& move) { return std::ssize(move.clearing.cells); };
            const FruitPlayer::Move largest = std::ranges::max(moves, {}, size);
            if (size(largest) == FruitBoard::cellCount) {
                player.play(largest.chain);
                // Drawing takes game time, so the level may have ended before the release counted.
                // Then a new attempt starts.
                if (app.screen<GameSence23>().isOver()) break;
                return static_cast<int>(app.pictures("eff4_1.png").size());
            }
            const FruitBoard::Fruits fruits = player.shownFruits();
            // Spends the fewest special fruits, and among equals clears the most cells. With pairs
            // of specials and negated size, (0, -5) goes before (0, -3), and both go before (1,
            // -9).
            player.play(std::ranges::min(moves, {}, [&](const FruitPlayer::Move& move) {
                            const auto spent = std::ranges::count_if(move.clearing.cells, [&](int cell) {
                                return fruits[cell - 1].feature != Feature::plain;
                            });
                            return std::pair{spent, -size(move)};
                        }).chain);
        }
    }
    throw std::runtime_error("no chain cleared the whole board");
}

}  // namespace fox::test
