/*
 * Runs a program in a child process, with its output and errors sent to files that can be read
 * while it runs, and polls in real time for its end. The exit code is kept once it has been
 * collected, and the later calls rely on that.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/services/files.h"

namespace fox::test {
namespace {

std::vector<std::string> environmentWith(const Process::Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) entries.push_back(std::string(name).append("=").append(value));
    }
    return entries;
}

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    // The extra element stays null and ends the array, as exec requires. The pointers hold only
    // while `texts` lives unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(),
                           [](const std::string& text) { return const_cast<char*>(text.c_str()); });
    return pointers;
}

}  // namespace

bool eventually(const std::function<bool()>& condition, Duration limit, Duration pause) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const Environment& environment) {
    // These arrays are allocated before the fork, because in the child a lock held by another
    // thread of the test would never be released.
    const std::vector<std::string> entries = environmentWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(entries);
    const std::string out = logs_ / "out";
    const std::string err = logs_ / "err";
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(creat(out.c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO);
    dup2(creat(err.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
    execvpe(arguments.front(), arguments.data(), variables.data());
    // Reached only if the program could not be started; `_exit` skips the exit handlers and
    // buffers copied from the test.
    _exit(EXIT_FAILURE);
}

std::optional<int> Process::exitCode() {
    int status = 0;
    // A child can be collected only once, so the result is stored. An exit with 3 gives 3; an end
    // by SIGKILL gives 128 + 9 = 137.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_;
}

std::optional<int> Process::waitForExit() {
    eventually([this] { return exitCode().has_value(); }, 60s, 1ms);
    return exitCode_;
}

void Process::end(int signal) {
    // The id of a collected child may belong to another process by now, so it gets no signal.
    if (exitCode()) return;
    kill(id_, signal);
    waitForExit();
}

std::string Process::output() const {
    return readFile(logs_ / "out").value_or("");
}

std::string Process::errors() const {
    return readFile(logs_ / "err").value_or("");
}

}  // namespace fox::test
