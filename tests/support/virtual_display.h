#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "support/process.h"

namespace fox::test {

/// An X display in memory that the app's window fills exactly. Places are in percent of it, y up.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    const std::string& name() const { return name_; }
    /// What a program needs to run on this display, without sound and with its data under `dataHome`.
    Process::Environment environment(const std::filesystem::path& dataHome) const;

    void click(Vec2 percent) const;
    void pressEscape() const { xdotool({"key", "Escape"}); }
    /// Takes the app's window off the display, as minimising does, or puts it back.
    void setWindowShown(bool shown) const;
    Color colorAt(Vec2 percent) const;
    /// Whether the main menu is there with no dialog over it.
    bool showsMainMenu() const;
    /// Whether the app has a window on the display, shown or not.
    bool hasWindow() const;

private:
    /// Returns its exit code.
    std::optional<int> xdotool(std::vector<std::string> arguments) const;

    TempFolder frameBuffer_;
    Process server_;
    std::string name_;
};

/// The folder of the built programs.
std::filesystem::path buildFolder();

}  // namespace fox::test
