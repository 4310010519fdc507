#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mailbox;

struct HttpResponse {
    /// 0 when no answer came: no connection, a bad certificate, a time-out.
    long status = 0;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Posts forms over verified HTTPS, and nothing else: no other scheme, no redirect. A request that fails
/// leaves a line in the log with libcurl's reason and the request's path, but not its body.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    /// `caFile` names a certificate authority to trust instead of the system's; it may be empty.
    HttpClient(Mailbox& mailbox, std::string caFile);
    /// Gives the requests under way up to three seconds to arrive.
    ~HttpClient();

    /// Returns at once; `completion` runs in a later frame, on the main thread.
    void post(const std::string& url, const std::string& body, Completion completion);

private:
    class Transfers;

    Mailbox& mailbox_;
    std::string caFile_;
    /// Started by the first request: most runs never make one.
    std::unique_ptr<Transfers> transfers_;
};

HttpClient& http();

}  // namespace engine
