/*
 * Runs an HTTPS server on a thread of its own and records each request before answering it. The
 * constructor makes the key and certificate, binds a free port and returns once the server is
 * running. Handlers run on the library's threads, so the posts, the status and the hold flag are
 * shared under one mutex, and a condition variable wakes held answers. Stopping releases them
 * first.
 */
#include "server.h"

#include <cctype>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace usercentre {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY& key, const std::string& address) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* draft = certificate.get();
    X509_set_version(draft, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, so a small clock difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(draft), -3600);
    X509_gmtime_adj(X509_getm_notAfter(draft), 3600);
    X509_NAME* name = X509_get_subject_name(draft);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Vorpeld tests"), -1, -1, 0);
    X509_set_issuer_name(draft, name);
    const bool isIp = std::isdigit(static_cast<unsigned char>(address.front()));
    const Owned<X509_EXTENSION> alternativeName(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                            ((isIp ? "IP:" : "DNS:") + address).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(draft, alternativeName.get(), -1);
    X509_set_pubkey(draft, &key);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(draft, &key, EVP_sha256());
    return certificate;
}

}  // namespace

TestServer::TestServer(const std::string& certifiedFor) {
    // The client would take even the loopback address, or a name that leads there, to a proxy that the
    // environment names.
    ::setenv("no_proxy", "*", 1);

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = selfSigned(*key, certifiedFor);
    const Owned<BIO> file(BIO_new_file(caFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());

    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    // One request per connection, so no idle connection stays open to delay stopping.
    server_->set_keep_alive_max_count(1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Recorded before the wait, so that a test can see a request that is still held. The wait
        // gives up the mutex, which lets others be recorded meanwhile.
        posts_.push_back({request.target, request.get_header_value("Content-Type"), request.body});
        released_.wait(lock, [this] { return !holding_; });
        // Read after the wait, so a held request gets the status in force at its release.
        response.status = status_;
        response.set_header("Location", address() + "/elsewhere");
    };
    server_->Post(".*", answer).Get("/elsewhere", answer);
    // Bound before the thread starts, so `address()` has its port when the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("cannot listen on the loopback address");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!server_->is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    stop();
}

void TestServer::answerWith(int status) {
    const std::scoped_lock lock(mutex_);
    status_ = status;
}

void TestServer::hold() {
    const std::scoped_lock lock(mutex_);
    holding_ = true;
}

void TestServer::release() {
    const std::scoped_lock lock(mutex_);
    holding_ = false;
    released_.notify_all();
}

void TestServer::stop() {
    // A handler still waiting would keep the listening thread from finishing, and the join below
    // would hang.
    release();
    server_->stop();
    // The destructor stops again after a test has done so; by then there is nothing left to join.
    if (thread_.joinable()) thread_.join();
}

std::vector<TestServer::Post> TestServer::posts() const {
    const std::scoped_lock lock(mutex_);
    return posts_;
}

}  // namespace usercentre
