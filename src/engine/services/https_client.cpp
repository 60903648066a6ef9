#include "engine/services/https_client.h"

#include <curl/curl.h>

#include <memory>

namespace fox {
namespace {

/// How long a waiting post may take to notice that it has been given up.
constexpr int pollMilliseconds = 20;

std::size_t discardAnswer(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

}  // namespace

HttpsClient::~HttpsClient() {
    const auto deadline = std::chrono::steady_clock::now() + patience_.gracePeriod;
    for (const std::future<void>& post : posts_) post.wait_until(deadline);
    givenUp_ = true;
}

void HttpsClient::post(const std::string& url, const std::string& body) {
    std::erase_if(posts_, [](const std::future<void>& post) {
        return post.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    posts_.push_back(std::async(std::launch::async, &HttpsClient::send, this, url, body));
}

void HttpsClient::send(const std::string& url, const std::string& body) const {
    static const bool isCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!isCurlReady) return;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> runner(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!runner || !request) return;

    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_POSTFIELDS, body.c_str());
    set(CURLOPT_WRITEFUNCTION, discardAnswer);
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_TIMEOUT, static_cast<long>(patience_.timeLimit.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise giving up would wait for a name lookup that hangs.
    if (!authorities_.empty()) {
        set(CURLOPT_CAINFO, authorities_.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    // The multi interface, because it is the one that can be interrupted at any moment.
    curl_multi_add_handle(runner.get(), request.get());
    int running = 0;
    while (!givenUp_ && curl_multi_perform(runner.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(runner.get(), nullptr, 0, pollMilliseconds, nullptr);
    curl_multi_remove_handle(runner.get(), request.get());
}

}  // namespace fox
