/*
 * Runs HTTP requests side by side on one libcurl multi handle. A request becomes a heap-allocated
 * transfer that moves from _running to _finished when libcurl reports it done, and to _completing
 * while Poll runs the callbacks; one that fails during setup goes straight to _finished.
 * HttpClient shares ownership of this machinery with a Poll in progress, while request handles
 * hold only a weak reference and an id. Nothing here takes a lock after the one-time libcurl
 * setup, so a client and its handles belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// A body beyond this is refused rather than held in memory.
constexpr std::size_t MAX_RESPONSE_BYTES = 32u * 1024u * 1024u;
constexpr const char* ALLOWED_PROTOCOLS = "http,https";

// A failure is logged once and not tried again, as call_once counts the call as done.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            Log::Error(std::string("HTTP: libcurl could not be initialised: ") + curl_easy_strerror(code));
        }
    });
}

// A line break inside a name or value would end the header early and let the rest pass as a header
// of its own.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Returns a view into the argument, so the text must outlive it: " text/html\r\n" gives
// "text/html", and blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

namespace detail {

// Owns everything libcurl points at during one transfer. Its address is given to libcurl as
// callback and private data, so it must stay on the heap and not be moved or copied; only the
// unique_ptr changes hands. A transfer that was added to the multi handle must be removed from it
// before being destroyed.
struct HttpTransfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    HttpResponse response;
    HttpClient::Callback callback;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Preferred over libcurl's error text, which would only say that writing the body failed.
    std::string abortReason;  // set when our own callback stopped the transfer
    // Also set once the callback's turn has come, so it really means that no callback is due any
    // more.
    bool cancelled = false;

    ~HttpTransfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

class HttpTransfers {
public:
    HttpTransfers() : _multi(curl_multi_init()) {}
    // Takes the running transfers off the multi handle before that handle is cleaned up.
    ~HttpTransfers() {
        DropAll();
        curl_multi_cleanup(_multi);
    }
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    std::uint64_t Start(HttpRequest request, HttpClient::Callback callback);
    void Poll();
    bool WaitForActivity(std::chrono::milliseconds max);
    void MoveOnUntil(std::chrono::steady_clock::time_point deadline);
    void Cancel(std::uint64_t id);
    bool IsPending(std::uint64_t id) const;
    std::size_t InFlight() const;
    void DropAll();

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);

    static bool AppendHeader(HttpTransfer& transfer, const char* line);
    bool Configure(HttpTransfer& transfer);
    void CollectFinished();
    HttpTransfer* Find(std::uint64_t id) const;

    CURLM* _multi;
    // Only counts up, so a handle kept after its request ended cannot name a later one.
    std::uint64_t _nextId = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<HttpTransfer>> _running;
    // Finished transfers whose callbacks have yet to run, in completion order.
    std::vector<std::unique_ptr<HttpTransfer>> _finished;
    // The batch whose callbacks Poll is running.
    std::vector<std::unique_ptr<HttpTransfer>> _completing;
    // True while Poll is on the stack, so that a nested call cannot replace the batch being
    // walked.
    bool _polling = false;
};

// Called by libcurl for each piece of the body as it arrives. The limit is tested before
// appending, so the stored body never exceeds it; a body of exactly MAX_RESPONSE_BYTES still
// passes.
size_t HttpTransfers::OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > MAX_RESPONSE_BYTES) {
        transfer.abortReason = "response larger than " + std::to_string(MAX_RESPONSE_BYTES) + " bytes";
        return 0;  // makes curl abort the transfer
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

size_t HttpTransfers::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    const std::string_view line(data, size * count);
    // A status line starts a new answer (after "100 Continue", say): only the
    // final answer's headers are kept.
    if (line.starts_with("HTTP/")) {
        transfer.response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                               std::string(Trim(line.substr(colon + 1))));
    }
    return line.size();
}

bool HttpTransfers::AppendHeader(HttpTransfer& transfer, const char* line) {
    // On failure curl returns null and leaves the list as it was: a request
    // must not go out with a header (its credentials, say) silently missing.
    curl_slist* appended = curl_slist_append(transfer.headerList, line);
    // The old list stays in the transfer, whose destructor frees it.
    if (!appended) {
        transfer.response.error = "the request headers could not be set up";
        return false;
    }
    transfer.headerList = appended;
    return true;
}

// Builds the header list and sets the options; on false, response.error says why. libcurl keeps
// pointers into the transfer for the header list, error buffer and POST body, so none of these may
// be replaced while it runs.
bool HttpTransfers::Configure(HttpTransfer& transfer) {
    const HttpRequest& request = transfer.request;
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            transfer.response.error = "invalid request header \"" + name + "\"";
            return false;
        }
        // "Name;" is curl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (!AppendHeader(transfer, line.c_str())) return false;
    }
    // No "Expect: 100-continue" round trip before the body.
    if (request.method == HttpMethod::Post && !AppendHeader(transfer, "Expect:")) return false;

    // Every option is checked: a libcurl that refused one (the protocol list
    // or certificate checks above all) must not send the request without it.
    CURL* easy = transfer.easy;
    // Holds the first failure; the set calls after it do nothing, so the error reported is the one
    // that began it.
    CURLcode result = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HTTPHEADER, transfer.headerList);
    set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &HttpTransfers::OnBody);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_HEADERFUNCTION, &HttpTransfers::OnHeader);
    set(CURLOPT_HEADERDATA, &transfer);
    set(CURLOPT_PRIVATE, &transfer);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(request.timeout.count(), 0)));
    // libcurl does not copy POSTFIELDS, which is why the body stays in the transfer. The explicit
    // size lets it contain zero bytes, where libcurl would otherwise measure it as a C string.
    if (request.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, request.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (result != CURLE_OK) {
        transfer.response.error = std::string("the request could not be set up: ") + curl_easy_strerror(result);
        return false;
    }
    return true;
}

// Gives back a valid id even on failure, and never calls back from here, so a caller can store the
// handle before its callback can run.
std::uint64_t HttpTransfers::Start(HttpRequest request, HttpClient::Callback callback) {
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->id = _nextId++;
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    transfer->easy = curl_easy_init();
    const std::uint64_t id = transfer->id;

    if (!transfer->easy || !_multi) {
        transfer->response.error = "the HTTP transport could not be set up";
    } else if (Configure(*transfer) && curl_multi_add_handle(_multi, transfer->easy) == CURLM_OK) {
        // Moving the unique_ptr leaves the transfer at the address libcurl was given.
        _running.emplace(id, std::move(transfer));
        return id;
    } else if (transfer->response.error.empty()) {
        transfer->response.error = "the request could not be started";
    }
    // Failed before it left: it is still answered from Poll, like any other.
    _finished.push_back(std::move(transfer));
    return id;
}

// Lets libcurl do what it can without waiting, then moves each completed transfer from _running to
// _finished. No callback runs here, which is what lets MoveOnUntil use it between frames.
void HttpTransfers::CollectFinished() {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(_multi, &running); code != CURLM_OK) {
        Log::Error(std::string("HTTP: the transfers could not be moved on: ") + curl_multi_strerror(code));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        auto found = _running.find(done->id);
        if (found == _running.end()) continue;
        std::unique_ptr<HttpTransfer> transfer = std::move(found->second);
        _running.erase(found);

        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        // Copied before the handle is removed below, since the message does not survive
        // curl_multi_remove_handle.
        const CURLcode result = message->data.result;
        if (result != CURLE_OK) {
            // The most specific text wins: our own reason, then libcurl's detail for this
            // transfer, then the general text for the code.
            transfer->response.error = !transfer->abortReason.empty() ? transfer->abortReason
                : transfer->errorBuffer[0] != '\0'                    ? transfer->errorBuffer
                                                                      : curl_easy_strerror(result);
        }
        curl_multi_remove_handle(_multi, transfer->easy);
        _finished.push_back(std::move(transfer));
    }
}

// Calls back each finished transfer at most once. Requests sent from a callback land in _running
// or the fresh _finished, so they are answered by a later Poll and cannot prolong this one.
void HttpTransfers::Poll() {
    if (_polling) return;  // a callback that polls again waits for the next frame
    _polling = true;
    if (!_running.empty()) CollectFinished();
    // Callbacks may send, cancel or drop everything, so the batch is set
    // aside first and only marked while they run; it is freed at the end.
    _completing = std::exchange(_finished, {});
    for (auto& transfer : _completing) {
        // An earlier callback of this batch may have cancelled this one or dropped them all.
        if (transfer->cancelled) continue;
        transfer->cancelled = true;  // called back: no longer pending
        // Moved to a local so that the callback and what it captured are released right after its
        // turn, not at the end of the batch.
        HttpClient::Callback callback = std::move(transfer->callback);
        if (!callback) continue;
        const std::string what = "HTTP callback of " + transfer->request.url;
        Guarded(what.c_str(), [&] { callback(transfer->response); });
    }
    _completing.clear();
    _polling = false;
}

// Finished transfers count as activity, so a caller does not sleep while callbacks are waiting for
// Poll.
bool HttpTransfers::WaitForActivity(std::chrono::milliseconds max) {
    if (!_finished.empty()) return true;
    if (_running.empty()) return false;
    int active = 0;
    curl_multi_poll(_multi, nullptr, 0, static_cast<int>(max.count()), &active);
    return active > 0;
}

// Moves the transfers on at least once if any is running, even when the deadline has already
// passed.
void HttpTransfers::MoveOnUntil(std::chrono::steady_clock::time_point deadline) {
    while (!_running.empty()) {
        CollectFinished();
        // Rounded up: with 0.4 ms left the wait is 1 ms, where rounding down would give 0 and spin
        // until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (_running.empty() || left.count() <= 0) return;
        int active = 0;
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(left.count()), &active);
    }
}

// Looks in _completing too, so that handles still work on the rest of a batch while its callbacks
// run. The pointer stays owned by its list.
HttpTransfer* HttpTransfers::Find(std::uint64_t id) const {
    if (const auto found = _running.find(id); found != _running.end()) return found->second.get();
    for (const auto* list : {&_finished, &_completing}) {
        for (const auto& transfer : *list) {
            if (transfer->id == id) return transfer.get();
        }
    }
    return nullptr;
}

// A running transfer is freed at once; a finished one is only marked, because Poll may be walking
// its list. Unknown ids are ignored.
void HttpTransfers::Cancel(std::uint64_t id) {
    if (const auto found = _running.find(id); found != _running.end()) {
        curl_multi_remove_handle(_multi, found->second->easy);
        _running.erase(found);
    } else if (HttpTransfer* transfer = Find(id)) {
        transfer->cancelled = true;
    }
}

// Already false inside the request's own callback, since Poll marks the transfer before calling.
bool HttpTransfers::IsPending(std::uint64_t id) const {
    const HttpTransfer* transfer = Find(id);
    return transfer && !transfer->cancelled;
}

// Running transfers need no check for the mark, as cancelling one erases it.
std::size_t HttpTransfers::InFlight() const {
    const auto pending = [](const auto& transfer) { return !transfer->cancelled; };
    return _running.size() + static_cast<std::size_t>(std::ranges::count_if(_finished, pending)) +
        static_cast<std::size_t>(std::ranges::count_if(_completing, pending));
}

void HttpTransfers::DropAll() {
    // Removal comes first because clearing the map cleans up the easy handles.
    for (auto& [id, transfer] : _running) curl_multi_remove_handle(_multi, transfer->easy);
    _running.clear();
    _finished.clear();
    // A callback of this batch may be running right now: mark, do not free.
    for (auto& transfer : _completing) transfer->cancelled = true;
}

}  // namespace detail

HttpRequestHandle::HttpRequestHandle(std::weak_ptr<detail::HttpTransfers> owner, std::uint64_t id)
    : _owner(std::move(owner)), _id(id) {}

void HttpRequestHandle::Cancel() {
    // The locked pointer keeps the transfers alive for the length of the call.
    if (const auto owner = _owner.lock()) owner->Cancel(_id);
}

bool HttpRequestHandle::IsPending() const {
    const auto owner = _owner.lock();
    return owner && owner->IsPending(_id);
}

HttpClient::HttpClient() {
    // libcurl's global setup has to come before the multi handle that HttpTransfers creates.
    InitCurlOnce();
    _transfers = std::make_shared<detail::HttpTransfers>();
}

// Dropped explicitly because a Poll further up the stack may still share ownership; this keeps the
// rest of its batch from being called back.
HttpClient::~HttpClient() { _transfers->DropAll(); }

HttpRequestHandle HttpClient::Send(HttpRequest request, Callback callback) {
    const std::uint64_t id = _transfers->Start(std::move(request), std::move(callback));
    return HttpRequestHandle(_transfers, id);
}

void HttpClient::Poll() {
    // Held for the call: a callback may destroy this client.
    const std::shared_ptr<detail::HttpTransfers> transfers = _transfers;
    transfers->Poll();
}

std::size_t HttpClient::InFlight() const { return _transfers->InFlight(); }

bool HttpClient::WaitForActivity(std::chrono::milliseconds max) { return _transfers->WaitForActivity(max); }

void HttpClient::MoveOnUntil(std::chrono::steady_clock::time_point deadline) { _transfers->MoveOnUntil(deadline); }

void HttpClient::CancelAll() { _transfers->DropAll(); }

}  // namespace engine
