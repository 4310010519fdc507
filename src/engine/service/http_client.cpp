/*
 * Sends forms as HTTPS POST requests through libcurl's multi interface and hands the results back
 * through the caller's mailbox. post() checks the library and the address and builds the request
 * on the calling thread, then passes it as an order to a worker thread. That thread alone touches
 * the table of active requests and the deadline, so neither needs a lock. A finished transfer goes
 * through finish(), which posts its completion; one cut off when the client is destroyed is only
 * logged.
 */
#include "engine/service/http_client.h"

#include <array>
#include <chrono>
#include <map>
#include <optional>

#include "engine/service/curl_library.h"
#include "engine/service/log.h"
#include "engine/service/web_address.h"
#include "engine/service/worker.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr long connectTimeoutSeconds = 10;
constexpr long totalTimeoutSeconds = 20;
// Shorter than the time-outs above, so quitting may cut off a request that could still have been
// answered.
constexpr auto graceAtExit = std::chrono::seconds(3);

// Creating one calls into libcurl, so curlIsReady() must have returned true before.
struct Request {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl().easy_init(), curl().easy_cleanup};
    HttpClient::Completion completion;
    /// What a failure is logged under: the method and the path, which hold none of the user's texts.
    std::string subject;
    /// libcurl's account of a failure, which says more than its code.
    std::array<char, CURL_ERROR_SIZE> error{};
};

// Searches for the first slash after the host; without one the path is "/". If there is no "://",
// npos + 3 wraps round to 2, and the search starts at the third character.
std::string subjectOf(const std::string& url) {
    const std::size_t path = url.find('/', url.find("://") + 3);
    return "POST " + (path == url.npos ? "/" : url.substr(path));
}

// Claims every byte as taken, since libcurl fails a transfer whose callback reports fewer. Without
// a callback the answer would be written to standard output.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

void describe(Request& request, const std::string& url, const std::string& body, const std::string& caFile) {
    CURL* handle = request.handle.get();
    curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    // The size has to be set before the body is copied, as libcurl would otherwise measure it up
    // to the first zero byte. The copy lets the caller's string go once post() returns.
    curl().easy_setopt(handle, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl().easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, discard);
    curl().easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl().easy_setopt(handle, CURLOPT_TIMEOUT, totalTimeoutSeconds);
    curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for a name look-up that hangs.
    curl().easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // libcurl keeps this pointer, so the request has to stay at its address while the transfer
    // runs; the shared pointer in active_ sees to that.
    curl().easy_setopt(handle, CURLOPT_ERRORBUFFER, request.error.data());
    if (!caFile.empty()) {
        curl().easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
        // Switches off the default certificate directory, whose authorities would otherwise be
        // trusted besides those in the file.
        curl().easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
}

}  // namespace

/// One thread drives all requests side by side, so a silent server holds up no other request.
class HttpClient::Transfers {
public:
    explicit Transfers(Mailbox& mailbox) : mailbox_(mailbox), thread_([this] { run(); }) {}

    // Only sets the deadline. The wait comes afterwards, when thread_ is destroyed and joins.
    ~Transfers() {
        tell([this] { deadline_ = Clock::now() + graceAtExit; });
    }

    void start(const std::shared_ptr<Request>& request) {
        tell([this, request] {
            active_[request->handle.get()] = request;
            curl().multi_add_handle(multi_.get(), request->handle.get());
        });
    }

private:
    // The order is posted before the wake-up, so the thread finds it when it wakes. A wake-up that
    // comes while the thread is not polling makes its next poll return at once, so none is lost.
    void tell(std::function<void()> order) {
        orders_.post(std::move(order));
        curl().multi_wakeup(multi_.get());
    }

    void run() {
        while (true) {
            orders_.deliver();
            int count = 0;
            curl().multi_perform(multi_.get(), &count);
            while (const CURLMsg* message = curl().multi_info_read(multi_.get(), &count)) {
                finish(message->easy_handle, message->data.result);
            }
            // Checked after the finished transfers are collected, so with nothing left under way
            // the thread ends without using up the grace.
            if (deadline_ && (active_.empty() || Clock::now() >= *deadline_)) break;
            // An order interrupts the long wait. Once a deadline is set, short waits keep the
            // thread from overrunning it by much more than 20 ms.
            curl().multi_poll(multi_.get(), nullptr, 0, deadline_ ? 20 : 60'000, nullptr);
        }
        // Completions are not called here. The handles leave the multi handle now and are freed
        // later, with active_.
        for (const auto& [handle, request] : active_) {
            log::failure(request->subject, "no answer came before the app ended");
            curl().multi_remove_handle(multi_.get(), handle);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        Request& request = *active_.at(handle);
        HttpResponse response;
        if (result == CURLE_OK) {
            curl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
            if (!response.succeeded())
                log::failure(request.subject, "the server answered " + std::to_string(response.status));
        } else {
            // The code's general text comes first, and libcurl's own account follows in brackets
            // if it adds anything.
            const std::string reason = curl().easy_strerror(result);
            const std::string detail = request.error.data();
            log::failure(request.subject,
                         reason + (detail.empty() || detail == reason ? "" : " (" + detail + ")"));
        }
        // The handle must leave the multi handle before it is freed. Erasing the entry comes last,
        // because `request` refers to what the entry holds.
        curl().multi_remove_handle(multi_.get(), handle);
        mailbox_.post([completion = std::move(request.completion), response] { completion(response); });
        active_.erase(handle);
    }

    Mailbox& mailbox_;
    Mailbox orders_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl().multi_init(), curl().multi_cleanup};
    std::map<CURL*, std::shared_ptr<Request>> active_;
    std::optional<Clock::time_point> deadline_;
    // Declared last, so it starts when all that run() uses exists, and is joined before any of
    // that is destroyed.
    std::jthread thread_;
};

HttpClient::HttpClient(Mailbox& mailbox, std::string caFile)
    : mailbox_(mailbox), caFile_(std::move(caFile)) {}

// Defined here, where Transfers is a complete type that the unique pointer can delete.
HttpClient::~HttpClient() = default;

void HttpClient::post(const std::string& url, const std::string& body, Completion completion) {
    // Even an immediate failure goes through the mailbox with status 0, so a completion never runs
    // inside post().
    const auto fail = [&] { mailbox_.post([completion = std::move(completion)] { completion({}); }); };
    if (!curlIsReady()) {
        log::problem("libcurl", "cannot be loaded, so nothing can be sent");
        return fail();
    }
    const SendableAddress address = sendable(url);
    if (!address.fault.empty()) {
        log::failure(subjectOf(url), "the address cannot be sent to: " + address.fault);
        return fail();
    }
    if (!transfers_) transfers_ = std::make_unique<Transfers>(mailbox_);
    const auto request = std::make_shared<Request>();
    request->completion = std::move(completion);
    request->subject = subjectOf(url);
    describe(*request, address.address, body, caFile_);
    transfers_->start(request);
}

}  // namespace engine
