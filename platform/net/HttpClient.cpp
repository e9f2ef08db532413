/*
 * Runs HTTP requests through one libcurl multi handle on a worker thread. The main thread queues
 * transfers in Send and wakes the worker; the worker prepares them, drives them together and puts
 * each ended one in the finished queue. Advance, back on the main thread, empties that queue and
 * runs the callbacks. One mutex guards both queues and the stop flag, and it is not held while
 * curl works or callbacks run. When libcurl could not be loaded there is no worker, and Send puts
 * the failure straight into the finished queue.
 */
#include "platform/net/HttpClient.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include "platform/net/CurlLibrary.h"

namespace wr {

namespace {

// The sixth redirect of one request makes curl fail the transfer.
constexpr int kMaxRedirects = 5;
constexpr int kIdlePollMilliseconds = 1000;  ///< the worker wakes at once for news anyway

/// The scheme of `url` in lower case, "" when it has none.
std::string SchemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    return plain ? scheme : "";
}

// Builds the comma-separated list that curl's protocol options take: {"https", "http"} becomes
// "https,http".
std::string Joined(const std::vector<std::string>& schemes) {
    std::string out;
    for (const std::string& s : schemes) out += (out.empty() ? "" : ",") + s;
    return out;
}

const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

const char* MethodName(HttpRequest::Method method) {
    return method == HttpRequest::Method::Post ? "POST" : "GET";
}

}  // namespace

// One request from Send to its callback. Ownership moves from the queued deque to the worker's
// map, then to the finished deque and Deliver, but the object itself must stay at one address:
// curl holds pointers to it, to its error buffer and to the request body.
struct HttpClient::Transfer {
    HttpRequest request;
    Callback done;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Tells Finish that the write error was caused by the size cap.
    bool tooLarge = false;
    // Filled in by curl with details of a failure; stays empty when curl has none to give.
    char errors[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because curl keeps a pointer to the header list and does not copy
    // it.
    ~Transfer() {
        if (easy) Curl().easy_cleanup(easy);
        if (headers) Curl().slist_free_all(headers);
    }

    // curl calls this on the worker for each decoded piece of the body. The check comes before the
    // append, so the stored body never exceeds maxBytes: with a cap of 65536 and 65000 bytes held,
    // a piece of 1000 is refused whole.
    static size_t Receive(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t length = size * count;
        if (t->response.body.size() + length > t->request.maxBytes) {
            t->tooLarge = true;
            return 0;  // curl stops with a write error
        }
        t->response.body.append(data, length);
        return length;
    }

    /// The easy handle for this request, or false with the reason in the response.
    bool Prepare(const Options& options) {
        easy = Curl().easy_init();
        if (!easy) {
            response.error = "cannot make a transfer";
            return false;
        }
        // A local is enough here, as curl does not keep the pointers of these string options after
        // the call.
        const std::string schemes = Joined(request.schemes);
        Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, schemes.c_str());
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, schemes.c_str());
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
        // curl takes whole milliseconds, so the default of 5 seconds becomes 5000. A value that
        // comes out as 0 selects curl's own default here, and no limit at all for the total
        // timeout below.
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                           static_cast<long>(request.connectTimeout * 1000));
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                           static_cast<long>(request.totalTimeout * 1000));
        Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every decoding curl knows
        // Keeps curl from using signals for its timeouts, which would disturb the process when
        // transfers run on a thread.
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty())
            Curl().easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, "wobbleroot/" WR_VERSION);
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errors);
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.method == HttpRequest::Method::Post) {
            // curl reads the body from this address while sending and makes no copy. The explicit
            // size lets the body contain zero bytes.
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.body.size()));
        }
        for (const std::string& line : request.headers)
            headers = Curl().slist_append(headers, line.c_str());
        if (headers) Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return true;
    }

    // Turns curl's result into the response. The size cap is named first, then curl's detailed
    // message, then its general text for the code. A completed exchange still fails outside
    // 200..299: a 404 gives "HTTP status 404". A failed response carries no body.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            response.error = tooLarge ? "larger than " + std::to_string(request.maxBytes) + " bytes"
                             : errors[0] ? std::string(errors)
                                         : std::string(Curl().easy_strerror(result));
            response.body.clear();
            return;
        }
        Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.ok = response.status >= 200 && response.status < 300;
        if (response.ok) return;
        response.error = "HTTP status " + std::to_string(response.status);
        response.body.clear();
    }
};

HttpClient::HttpClient(Options options) : options_(std::move(options)) {
    if (!Curl().loaded) {
        // Every request then fails with this reason.
        spdlog::error("no HTTP: {}", Curl().error);
        return;
    }
    // Thread-safe in the curl of Debian 12, and counted: every client may call it.
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    multi_ = Curl().multi_init();
    // Started after multi_ is set, because Work reads that pointer without the lock.
    worker_ = std::thread([this] { Work(); });
}

HttpClient::~HttpClient() {
    if (!multi_) return;
    {
        // The flag is set before the wakeup, so the worker finds it when its poll returns. The
        // join must come before the multi handle is cleaned up, since Work uses the handle until
        // it returns.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Curl().multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    Curl().multi_cleanup(static_cast<CURLM*>(multi_));
    Curl().global_cleanup();
}

void HttpClient::Send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    const std::vector<std::string>& allowed = transfer->request.schemes;
    const std::string scheme = SchemeOf(transfer->request.url);
    // Refused requests are counted too, because Deliver subtracts one for each transfer it hands
    // back.
    ++outstanding_;
    std::lock_guard lock(mutex_);
    // Only the first address is checked here; curl applies the same list to redirects.
    if (!multi_ || std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) {
        transfer->response.error =
            multi_ ? "the scheme '" + scheme + "' is not allowed here" : "no HTTP: " + Curl().error;
        // A refusal takes the same way back as an answer, so the callback does not run inside
        // Send.
        finished_.push_back(std::move(transfer));
        return;
    }
    queued_.push_back(std::move(transfer));
    // A wakeup sent while the worker is not polling makes its next poll return at once, so a
    // request queued at that moment is not left waiting.
    Curl().multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Work() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Belongs to the worker alone and so needs no lock. The key is the handle curl reports when a
    // transfer ends.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    const auto finish = [&](std::unique_ptr<Transfer> transfer) {
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(transfer));
        answered_.notify_all();
    };
    while (true) {
        std::deque<std::unique_ptr<Transfer>> starting;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taking the whole queue at once keeps the lock short: Prepare runs without it and
            // does not hold up Send.
            starting.swap(queued_);
        }
        for (auto& transfer : starting) {
            if (!transfer->Prepare(options_)) {
                finish(std::move(transfer));
                continue;
            }
            Curl().multi_add_handle(multi, transfer->easy);
            CURL* easy = transfer->easy;
            running.emplace(easy, std::move(transfer));
        }
        int active = 0;
        Curl().multi_perform(multi, &active);
        int left = 0;
        // One perform can end several transfers, so messages are read until there are none left.
        while (CURLMsg* message = Curl().multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            running.erase(found);
            Curl().multi_remove_handle(multi, transfer->easy);
            transfer->Finish(message->data.result);
            finish(std::move(transfer));
        }
        // Sleeps until there is socket activity, a curl timeout, a wakeup or the idle limit.
        Curl().multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    // Reached when stopping. The handles leave the multi handle before the map frees them, and the
    // callbacks of these transfers do not run.
    for (auto& [easy, transfer] : running) Curl().multi_remove_handle(multi, easy);
}

void HttpClient::Deliver(std::deque<std::unique_ptr<Transfer>>& done) {
    for (auto& transfer : done) {
        // Counted down before the callback, which may send a new request and count up again.
        --outstanding_;
        const HttpResponse& response = transfer->response;
        if (!response.ok)
            spdlog::warn("{} {} failed: {}", MethodName(transfer->request.method),
                         transfer->request.url, response.error);
        if (transfer->done) transfer->done(response);
    }
}

void HttpClient::Advance(double /*gameDelta*/, double /*realDelta*/) {
    std::deque<std::unique_ptr<Transfer>> done;
    {
        std::lock_guard lock(mutex_);
        // The swap lets callbacks run without the lock. A callback that calls Send would otherwise
        // lock the same mutex twice and hang.
        done.swap(finished_);
    }
    Deliver(done);
}

bool HttpClient::WaitIdle(std::chrono::milliseconds limit) {
    // A fixed deadline makes the limit cover the whole wait, however many answers arrive in
    // between.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        Advance(0, 0);
        if (outstanding_ == 0) return true;
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so an answer that came after Advance is
        // noticed, as is a refusal from Send, which does not notify.
        if (!answered_.wait_until(lock, deadline, [this] { return !finished_.empty(); }))
            return false;
    }
}

}  // namespace wr
