#pragma once

#include <chrono>

namespace fox {

using namespace std::chrono_literals;

/// Game time, in whole microseconds so that sums are exact. Converts from any literal, such as `0.025s`.
struct Duration : std::chrono::microseconds {
    constexpr Duration() : std::chrono::microseconds(0) {}
    template <class Rep, class Period>
    constexpr Duration(std::chrono::duration<Rep, Period> other)
        : std::chrono::microseconds(std::chrono::round<std::chrono::microseconds>(other)) {}

    constexpr float inSeconds() const { return std::chrono::duration<float>(*this).count(); }
};

}  // namespace fox
