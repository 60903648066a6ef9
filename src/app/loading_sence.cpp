/*
 * Requests the shared pictures one by one and counts their completions, which drive the percentage
 * label. When the completions equal the requests, the main menu replaces this screen and the
 * riddle database copy starts in the background.
 */
#include "app/loading_sence.h"

#include <fmt/core.h>

#include "app/menu_sence.h"
#include "app/riddle_database.h"

namespace fox {
namespace {

std::vector<std::string> preloadList() {
    std::vector<std::string> names{"btn_exit.png",
                                   "btn_fallback.png",
                                   "btn_main.png",
                                   "btn_next.png",
                                   "btn_prev.png",
                                   "btn_retry.png",
                                   "btn_sound_close.png",
                                   "btn_sound_open.png",
                                   "btn_start.png",
                                   "btn_start1.png",
                                   "ball.png",
                                   "ball_selected.png",
                                   "game_bushu.png",
                                   "game_gate.png",
                                   "game_jilu.png",
                                   "game_time.png",
                                   "game_star.png",
                                   "game_top.png",
                                   "game_top_small.png",
                                   "gatebg.png",
                                   "menubg.png",
                                   "progess.png",
                                   "progessbg.png",
                                   "resultbg.png",
                                   "resultbg_fail.png",
                                   "resultbg_finish.png",
                                   "resultbg_success.png",
                                   "sunshine.png",
                                   "yszc_bg.png",
                                   "yszc_btn_cancel.png",
                                   "yszc_btn_ok.png",
                                   "yszc_showbtn1.png",
                                   "yszc_showbtn2.png",
                                   "yszc_blackbg.png",
                                   "yszc_btn_back.png",
                                   "yszc_btn_second_exit.png",
                                   "yszc_btn_second_ok.png",
                                   "yszc_btn_second_base.png"};
    // The number of hub cards follows the catalogue, so a game added there needs its own picture
    // in the "gatebg_" series as well.
    for (const auto& [prefix, count] : {std::pair{"bigboom_", 3},
                                        {"fog_", 4},
                                        {"firework", 6},
                                        {"title_", 6},
                                        {"gatebg_", LoadingSence::objNum}}) {
        const std::vector<std::string> series = numberedPictures(prefix, count);
        names.insert(names.end(), series.begin(), series.end());
    }
    return names;
}

}  // namespace

LoadingSence::LoadingSence() {
    addBackground("menubg.png");
    addLabel(texts().text("loading"), {.at = {50, 55}, .size = 30});
    percentage_ = addLabel("0%", {.at = {50, 48}, .size = 30});

    // The screen outlives every request, since only the last completion replaces it.
    for (const std::string& picture : preloadList()) {
        // The total grows as the loop runs, so completions have to arrive after the loop has
        // ended. If the first picture called back at once, 1 of 1 would already count as complete.
        ++requested_;
        textures().preload(picture, [this] { loadingCallBack(); });
    }
    // Not part of the count, so the menu does not wait for this sound.
    sound().preloadEffect("ef_btn.mp3");
}

// Has to run exactly once for each request, because the menu opens only when both counts are
// equal.
void LoadingSence::loadingCallBack() {
    ++completed_;
    // Multiplying first keeps the integer division from giving 0 until the very end. With 73 of 74
    // requests completed, 7300 / 74 shows 98%.
    percentage_->setText(fmt::format("{}%", completed_ * 100 / requested_));
    if (completed_ != requested_) return;
    // This replaces the screen, so what follows uses none of its members.
    stage().show(MenuSence::createScene());
    startRiddleDatabaseCopy();
}

}  // namespace fox
