#pragma once

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/duration.h"
#include "support/temp_folder.h"

namespace fox::test {

/// Checks `condition` in real time until it holds. False if it does not within `limit`.
bool eventually(const std::function<bool()>& condition, Duration limit = 60s, Duration pause = 10ms);

/// A program running beside the test. It does not outlive this object, nor the test's own process.
class Process {
public:
    /// Added to the test's own environment; an empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    explicit Process(const std::vector<std::string>& command, const Environment& environment = {});
    ~Process() { end(SIGKILL); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    /// Nothing while it runs; 128 plus the signal's number if a signal ended it.
    std::optional<int> exitCode();
    /// Nothing if it does not end in a minute.
    std::optional<int> waitForExit();
    /// Sends the signal and waits for the end.
    void end(int signal);

    std::string output() const;
    std::string errors() const;

private:
    TempFolder logs_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace fox::test
