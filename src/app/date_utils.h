#pragma once

#include <chrono>

#include "engine/engine.h"

namespace fox {

struct DateUtils {
    /// The time of day in whole seconds since 1970, in spite of its name.
    static double getMillSecond() {
        const auto sinceEpoch = platform().clock.now().time_since_epoch();
        return static_cast<double>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count());
    }
};

}  // namespace fox
