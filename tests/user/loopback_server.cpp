#include "user/loopback_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace fox::test {
namespace {

// Turns OpenSSL's null results into an exception and pairs every other handle with its release
// function, so a failure halfway through frees what was made before.
template <class Handle, class Free>
auto own(Handle* handle, Free release) {
    if (handle == nullptr) throw std::runtime_error("OpenSSL could not make the certificate");
    return std::unique_ptr<Handle, Free>(handle, release);
}

}  // namespace

Certificate::Certificate(const std::string& name) {
    constexpr long hour = 3600;
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting an hour in the past keeps the certificate valid even if clocks disagree slightly.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), hour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    // Issuer and subject are the same, as self-signing requires, so the subject must be filled in
    // first.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    const auto validFor =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str()), X509_EXTENSION_free);
    X509_add_ext(certificate, validFor.get(), -1);
    X509_set_pubkey(certificate, key.get());
    // The signature covers the fields set above; a change after this would invalidate it.
    X509_sign(certificate, key.get(), EVP_sha256());

    // The temporary owner closes the file at the end of the statement, so it is completely written
    // before a server loads it.
    PEM_write_bio_X509(own(BIO_new_file(file().c_str(), "w"), BIO_free).get(), certificate);
    PEM_write_bio_PrivateKey(own(BIO_new_file(keyFile().c_str(), "w"), BIO_free).get(), key.get(), nullptr,
                             nullptr, 0, nullptr, nullptr);
}

LoopbackServer::LoopbackServer(const Certificate& certificate)
    : LoopbackServer(
          std::make_unique<httplib::SSLServer>(certificate.file().c_str(), certificate.keyFile().c_str())) {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server)
    : server_(std::move(server)), port_(server_->bind_to_any_port("127.0.0.1")) {
    if (port_ < 0) throw std::runtime_error("cannot listen on the loopback interface");
    // The library's few seconds would drop a client that is merely slow.
    constexpr time_t patientSeconds = 60;
    server_->set_keep_alive_timeout(patientSeconds);
    server_->set_read_timeout(patientSeconds);
    server_->set_write_timeout(patientSeconds);
}

LoopbackServer::~LoopbackServer() {
    if (!thread_.joinable()) serve();  // Only a server that runs closes its socket.
    server_->stop();
    thread_.join();
}

// Returns once the server is running. Call it at most once per server, since assigning to a
// `thread_` that is still joinable terminates the process.
void LoopbackServer::serve(int status) {
    server_->Post(".*", [this, status](const httplib::Request& request, httplib::Response& response) {
        // The library may run handlers on several threads at once.
        const std::scoped_lock lock(mutex_);
        posts_.push_back({request.target, request.get_header_value("Content-Type"), request.body});
        response.status = status;
        response.set_header("Location", "/elsewhere");
    });
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

std::vector<LoopbackServer::Post> LoopbackServer::posts() const {
    const std::scoped_lock lock(mutex_);
    return posts_;
}

}  // namespace fox::test
