#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "support/driver.h"

namespace fox::test {

/// A driver that keeps pictures of what it plays.
class Gallery : public Driver {
public:
    explicit Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Writes the screen as "<name>.png".
    void shoot(const std::string& name) { save(name, photograph()); }
    void save(const std::string& name, const Image& image) const;

private:
    std::filesystem::path folder_;
};

/// A walk through some screens, begun on a fresh install. Defining one at namespace scope adds it to the
/// tool.
struct Tour {
    Tour(const std::string& name, std::function<void(Gallery&)> walk);
};

}  // namespace fox::test
