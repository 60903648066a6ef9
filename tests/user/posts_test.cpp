// The real screens and the real client, against servers on this machine.

#include <cstdlib>
#include <future>

#include "engine/services/https_client.h"
#include "user/loopback_server.h"
#include "user/user_test.h"

namespace fox::test {

// Has to stay outside the unnamed namespace: GoogleTest finds it by argument-dependent lookup in
// `fox::test`, which would not look in there.
void PrintTo(const LoopbackServer::Post& post, std::ostream* out) {
    *out << post.target << ' ' << post.contentType << ' ' << post.body;
}

namespace {

/// Far longer than any machine takes. Only a fault makes a test wait for it.
constexpr std::chrono::seconds ample{60};
// With both limits this long, a post that fails to arrive was refused or lost, not cut short by a
// slow machine.
constexpr Patience patient{.timeLimit = ample, .gracePeriod = ample};

// Includes the destructors of whatever `work` creates, which is where a client waits for its
// posts.
std::chrono::steady_clock::duration timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

class Posts : public UserTest {
protected:
    // Keeps a proxy set in the environment from getting between the client and the loopback
    // servers.
    Posts() { setenv("no_proxy", "*", 1); }

    /// Gives the app a client that trusts the PEM file `authorities`, and makes `host` its backend.
    void connect(const std::string& host, const std::filesystem::path& authorities) {
        store("backend_host", host);
        // `emplace` destroys any earlier client first, so finish with that one through
        // `endProcess`.
        machine.network = &client_.emplace(authorities, patient);
    }
    /// After this, whatever will ever be sent has been sent.
    void endProcess() {
        // The order matters: the app stops before its client goes, and the pointer is cleared
        // before it would dangle.
        shutDown();
        machine.network = nullptr;
        client_.reset();
    }
    // `commentField` is inserted already encoded and with its leading `&`, between the other two
    // fields: `packge=…&comment=…&userid=…`.
    static LoopbackServer::Post formPost(const std::string& path, const std::string& commentField = {}) {
        return {path, "application/x-www-form-urlencoded",
                std::string("packge=") + build::packageId + commentField + "&userid=" + userId};
    }

    Certificate certificate;
    LoopbackServer server{certificate};

private:
    std::optional<HttpsClient> client_;
};

TEST_F(Posts, AllFourArriveByteForByte) {
    server.serve();
    connect(server.host(), certificate.file());
    // The correction goes before the feedback because its box would otherwise open with the
    // feedback's text in it. The `&userid=1` must arrive as part of the comment, not as a field.
    submit(correction, "a&userid=1 +50%\n灯狐*-._~");
    // `%41` must not be taken for an encoded A, so its percent sign arrives as `%25`.
    submit(feedback, "%41\n\n好");
    submit(deletion);
    submit(withdrawal);
    endProcess();
    // Posts may overtake one another, so their order is left open.
    EXPECT_THAT(server.posts(), testing::UnorderedElementsAre(
                                    formPost("/app/accountUpdate.php",
                                             "&comment=a%26userid%3D1+%2B50%25%0A%E7%81%AF%E7%8B%90*-._%7E"),
                                    formPost("/app/addComment.php", "&comment=%2541%0A%0A%E5%A5%BD"),
                                    formPost("/app/delAccount.php"), formPost("/app/delAccount.php")));
}

TEST_F(Posts, AServerThatCannotProveItselfGetsNothing) {
    const Certificate forAnotherName("DNS:elsewhere.example");
    LoopbackServer impostor(forAnotherName);
    server.serve();
    impostor.serve();
    // An empty path leaves the client with the system's authorities. In the last case the
    // certificate itself is trusted, but it names elsewhere.example and not 127.0.0.1.
    const std::vector<std::tuple<const char*, LoopbackServer*, std::filesystem::path>> cases{
        {"unknown to the system", &server, {}},
        {"signed by a stranger", &server, forAnotherName.file()},
        {"trusted, but for another name", &impostor, forAnotherName.file()}};
    for (const auto& [fault, backend, trusted] : cases) {
        connect(backend->host(), trusted);
        submit(feedback);
        endProcess();
        EXPECT_THAT(backend->posts(), IsEmpty()) << fault;
    }
}

TEST_F(Posts, NothingIsSentInTheClear) {
    LoopbackServer plain;
    plain.serve();
    // The temporary client is destroyed at the end of this statement, so nothing can still be
    // under way when the posts are read.
    HttpsClient({}, patient).post("http://" + plain.host() + "/app/addComment.php", "comment=secret");
    EXPECT_THAT(plain.posts(), IsEmpty());
}

TEST_F(Posts, NoAnswerLeadsToASecondRequest) {
    // 307 asks for the same post to be repeated at the `Location`, and 503 suggests trying again
    // later. A deletion must arrive once in both cases.
    for (const int status : {307, 503}) {
        LoopbackServer backend(certificate);
        backend.serve(status);
        connect(backend.host(), certificate.file());
        submit(deletion);
        endProcess();
        EXPECT_THAT(backend.posts(), ElementsAre(formPost("/app/delAccount.php"))) << status;
    }
}

TEST_F(Posts, ARefusingServerGoesUnnoticedAndDoesNotDelayTheEnd) {
    // The temporary server is gone once this statement ends, leaving a port on which nobody
    // listens.
    connect(LoopbackServer().host(), certificate.file());
    submit(feedback, "有人吗");
    EXPECT_TRUE(shows(feedback.dialog));
    EXPECT_EQ(storedText("user_comment"), "有人吗");
    back();
    waitForScreen();
    EXPECT_LT(timeOf([this] { endProcess(); }), ample);
}

TEST_F(Posts, AHangingServerHoldsUpNoFrameAndMayAnswerAScreenThatIsGone) {
    connect(server.host(), certificate.file());
    for (const Form& form : {feedback, deletion}) {
        submit(form);
        wait(1s);
        back();
        waitForScreen();
        EXPECT_TRUE(isOn<MySence>());
    }
    // Had a frame waited for a post, that post would have been given up by now.
    server.serve();
    endProcess();
    EXPECT_EQ(server.posts().size(), 2U);
}

TEST_F(Posts, HangingPostsShareThreeSecondsOfGrace) {
    const auto ending = timeOf([this] {
        HttpsClient client(certificate.file(), {.timeLimit = ample});
        // 60 s / 3 s makes 20 posts. If each had a grace period of its own, one after another they
        // would take the full 60 s and miss the upper bound.
        for (int i = 0; i < ample / 3s; ++i) client.post("https://" + server.host(), "");
    });
    EXPECT_GE(ending, 3s);
    EXPECT_LT(ending, ample);
}

TEST_F(Posts, AHangingPostIsGivenUpAtItsTimeLimit) {
    const auto ending = timeOf([this] {
        // The grace period is 60 s here, so an earlier end can only come from the limit of 1 s.
        HttpsClient(certificate.file(), {.timeLimit = 1s, .gracePeriod = ample})
            .post("https://" + server.host(), "");
    });
    EXPECT_LT(ending, ample);
}

TEST_F(Posts, AWithdrawalReachesASlowServerAlthoughTheAppEnds) {
    connect(server.host(), certificate.file());
    submit(withdrawal);
    tapDialogButton();
    wait(0.2s);
    ASSERT_TRUE(hasEnded());
    EXPECT_THAT(machine.consentDecisions, ElementsAre(false));

    // The future must be kept in a variable: a discarded one would wait right here, and the server
    // would be awake before `endProcess` begins.
    const auto wakingUp = std::async(std::launch::async, [this] {
        std::this_thread::sleep_for(1s);
        server.serve();
    });
    endProcess();
    EXPECT_THAT(server.posts(), ElementsAre(formPost("/app/delAccount.php")));

    launch();
    EXPECT_TRUE(showsText(texts().text("yszc_yyxy_title")));
}

}  // namespace
}  // namespace fox::test
