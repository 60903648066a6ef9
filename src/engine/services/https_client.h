#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <vector>

#include "engine/platform.h"

namespace fox {

/// How long posts are waited for.
struct Patience {
    std::chrono::seconds timeLimit{20};   ///< For each post.
    std::chrono::seconds gracePeriod{3};  ///< For all that are still in flight at the end.
};

/// Posts over HTTPS only, to a server whose certificate and name check out, and follows no redirect. Each
/// post has a thread of its own, so one that hangs holds up no other. Nothing is set up before the first.
class HttpsClient : public Http {
public:
    /// Trusts the certificates in the PEM file `authorities`, or without one those that the system trusts.
    explicit HttpsClient(std::filesystem::path authorities = {}, Patience patience = {})
        : authorities_(std::move(authorities)), patience_(patience) {}
    /// Gives the posts in flight the grace period to finish, and then drops them.
    ~HttpsClient() override;

    void post(const std::string& url, const std::string& body) override;

private:
    void send(const std::string& url, const std::string& body) const;

    const std::filesystem::path authorities_;
    const Patience patience_;
    std::atomic<bool> givenUp_ = false;
    std::vector<std::future<void>> posts_;  // Last, since their threads use the other members.
};

}  // namespace fox
