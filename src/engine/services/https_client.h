#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <vector>

#include "engine/platform.h"

namespace fox {

/// Posts over HTTPS only, to a server whose certificate and name check out, and follows no redirect. Each
/// post has a thread of its own, so one that hangs holds up no other. Nothing is set up before the first.
class HttpsClient : public Http {
public:
    static constexpr std::chrono::seconds timeLimit{20};
    static constexpr std::chrono::seconds gracePeriod{3};

    /// Trusts the certificates in the PEM file `authorities`, or without one those that the system trusts.
    explicit HttpsClient(std::filesystem::path authorities = {}) : authorities_(std::move(authorities)) {}
    /// Gives the posts in flight the grace period to finish, and then drops them.
    ~HttpsClient() override;

    void post(const std::string& url, const std::string& body) override;

private:
    void send(const std::string& url, const std::string& body) const;

    const std::filesystem::path authorities_;
    std::atomic<bool> givenUp_ = false;
    std::vector<std::future<void>> posts_;  // Last, since their threads use the other members.
};

}  // namespace fox
