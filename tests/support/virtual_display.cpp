/*
 * Runs an Xvfb server whose one screen has the design size and is mirrored in a file. The
 * constructor waits until the server has named its display, and that name goes to the app's
 * environment and to each xdotool command. Clicks, keys and window changes go through xdotool,
 * while colours are read straight from the file.
 */
#include "support/virtual_display.h"

#include <array>
#include <fstream>

#include "app/layout.h"
#include "host/native_entry.h"

namespace fox::test {
namespace {

constexpr int width = static_cast<int>(designSize.x);
constexpr int height = static_cast<int>(designSize.y);

int columnOf(Vec2 percent) {
    return static_cast<int>(percent.x * width / 100);
}
// Percent runs upwards but rows run down: a y of 75 is a quarter of the height from the top.
int rowOf(Vec2 percent) {
    return static_cast<int>((100 - percent.y) * height / 100);
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-fbdir", frameBuffer_.path(),
               "-nolisten", "tcp", "-noreset", "-nocursor"}) {
    // The server writes its display number and a newline once it is ready, so waiting for the
    // newline also keeps a number such as 12 from being read as 1.
    if (!eventually([this] { return server_.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    name_ = ":" + std::to_string(std::stoi(server_.output()));
}

VirtualDisplay::~VirtualDisplay() {
    server_.end(SIGTERM);
}

Process::Environment VirtualDisplay::environment(const std::filesystem::path& dataHome) const {
    return {{"DISPLAY", name_},
            {"WAYLAND_DISPLAY", ""},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"XDG_DATA_HOME", dataHome},
            // The graphics driver leaks, and Java handles its own faults.
            {"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}};
}

std::optional<int> VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Process(arguments, {{"DISPLAY", name_}}).waitForExit();
}

void VirtualDisplay::click(Vec2 percent) const {
    xdotool({"mousemove", std::to_string(columnOf(percent)), std::to_string(rowOf(percent)), "click", "1"});
}

void VirtualDisplay::setWindowShown(bool shown) const {
    // `--sync` holds on until the window is mapped, as X refuses the focus to one that is not.
    xdotool({"search", "--class", "lanternfox", shown ? "windowmap" : "windowunmap", "--sync"});
    // There is no window manager to hand the keyboard back.
    if (shown) xdotool({"search", "--class", "lanternfox", "windowfocus"});
}

Color VirtualDisplay::colorAt(Vec2 percent) const {
    // The file is a header and then the pixels: blue, green, red and a spare byte each.
    std::array<char, 4> pixel{};
    // Counted back from the end, so the header's length does not matter: the top left pixel lies
    // height * width pixels before it.
    const std::streamoff pixelsFromEnd = (height - rowOf(percent)) * width - columnOf(percent);
    std::ifstream file(frameBuffer_ / "Xvfb_screen0", std::ios::binary);
    file.seekg(-pixelsFromEnd * std::ssize(pixel), std::ios::end).read(pixel.data(), pixel.size());
    return {static_cast<std::uint8_t>(pixel[2]), static_cast<std::uint8_t>(pixel[1]),
            static_cast<std::uint8_t>(pixel[0])};
}

bool VirtualDisplay::showsMainMenu() const {
    // The jade sound button, in a corner that the loading screen leaves dark.
    const Color color = colorAt({90, 4.5});
    // White and grey fail the second test, having as much red as green.
    return color.green > 100 && color.green > 2 * color.red;
}

bool VirtualDisplay::hasWindow() const {
    return xdotool({"search", "--class", "lanternfox"}) == 0;
}

std::filesystem::path buildFolder() {
    return assetFolder().parent_path();
}

}  // namespace fox::test
