#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "support/folders.h"

namespace httplib {
class SSLServer;
}

namespace usercentre {

/// A real HTTPS server on the loopback address, with a key and a certificate made for it alone.
class TestServer {
public:
    struct Post {
        std::string path;
        std::string contentType;
        std::string body;
    };

    /// `certifiedFor` is the IP address or the host name that its certificate names.
    explicit TestServer(const std::string& certifiedFor = "127.0.0.1");
    ~TestServer();

    std::string address() const { return address("127.0.0.1"); }
    /// With a name that leads to the loopback address (local_names.h).
    std::string address(const std::string& host) const {
        return "https://" + host + ":" + std::to_string(port_);
    }
    /// Its certificate, which is its own authority.
    std::string caFile() const { return folder_ / "certificate.pem"; }

    /// Every answer also names a place to go to, which makes a redirect of a 3xx status.
    void answerWith(int status);
    /// Requests are taken but not answered, until `release`.
    void hold();
    void release();
    /// Stops listening.
    void stop();

    /// Every request so far, whatever its method.
    std::vector<Post> posts() const;

private:
    support::TempFolder folder_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    int status_ = 200;
    std::vector<Post> posts_;
    std::thread thread_;
};

}  // namespace usercentre
