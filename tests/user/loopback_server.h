#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace fox::test {

/// A self-signed certificate and its key, made for one test.
class Certificate {
public:
    /// `name` is what it is valid for, such as "IP:127.0.0.1" or "DNS:example.org".
    explicit Certificate(const std::string& name = "IP:127.0.0.1");

    std::filesystem::path file() const { return folder_ / "certificate.pem"; }
    std::filesystem::path keyFile() const { return folder_ / "key.pem"; }

private:
    TempFolder folder_;
};

/// A web server on a free port of this machine that writes down the posts it gets. Until `serve` is called,
/// it lets clients connect and then leaves them hanging.
class LoopbackServer {
public:
    struct Post {
        std::string target;
        std::string contentType;
        std::string body;

        friend bool operator==(const Post&, const Post&) = default;
    };

    /// Speaks plain HTTP.
    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>()) {}
    explicit LoopbackServer(const Certificate& certificate);
    ~LoopbackServer();

    /// Answers every post with `status`, and with a redirect to "/elsewhere" should the status ask for one.
    void serve(int status = 200);
    /// With the port.
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::vector<Post> posts() const;

private:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server);

    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Post> posts_;
};

}  // namespace fox::test
