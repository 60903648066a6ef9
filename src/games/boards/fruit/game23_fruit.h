#pragma once

#include <memory>
#include <string>

#include "engine/scene/sprite.h"
#include "games/boards/fruit/fruit_board.h"

namespace fox {

/// The picture of a fruit, with the mark of its feature. On the board its tag is its cell.
class Game23Fruit : public Sprite {
public:
    static std::unique_ptr<Game23Fruit> createtFruit(Fruit fruit);
    /// The name of the fruit's picture.
    static std::string createtTexture(Fruit fruit);

    explicit Game23Fruit(Fruit fruit) : Sprite(createtTexture(fruit)), fruit_(fruit) {}

    Fruit fruit() const { return fruit_; }

private:
    Fruit fruit_;
};

}  // namespace fox
