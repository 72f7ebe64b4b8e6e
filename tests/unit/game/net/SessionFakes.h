/*
 * Gives session tests in-memory doubles for the transport, the token store and the UI, plus
 * builders for a server's token answer and for a kept token pair. Code under test hands requests
 * to the transport; the test then picks one by the end of its URL and answers it, and the callback
 * runs inside that very call. The doubles keep what happened in public members, which tests read
 * directly or set up beforehand. Times are fixed around one instant, so no value here depends on
 * the machine's clock.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "game/net/Base64.h"
#include "game/net/IHttpTransport.h"
#include "game/net/ISessionUI.h"
#include "game/net/ITokenStore.h"

namespace sessiontest {

constexpr const char* SERVER = "http://127.0.0.1:9/slots-app/api";
constexpr const char* CHECK_URL = "http://127.0.0.1:9/isalive";
constexpr const char* CREDENTIALS = "Y2omKI43ZpFnQ3UtnX==";
// 2030-01-01T00:00:00Z
constexpr std::int64_t NOW = 1893456000;
// The same instant as NOW, as text. LATER and EARLIER lie one hour to either side of it, so at NOW
// the first is still ahead and the second has passed.
constexpr const char* AT_NOW = "2030-01-01T00:00:00Z";
constexpr const char* LATER = "2030-01-01T01:00:00Z";
constexpr const char* EARLIER = "2029-12-31T23:00:00Z";

// Requests are answered only when the test says so, as the real transport
// answers only in a later frame.
class FakeTransport final : public IHttpTransport {
public:
    struct Exchange {
        engine::HttpRequest request;
        Callback callback;
        // Answered exchanges stay in the list with this flag set, which lets CountSent count them
        // while Pending passes them over.
        bool answered = false;
    };

    void Send(engine::HttpRequest request, Callback callback) override {
        sent.push_back({std::move(request), std::move(callback)});
    }

    // The first unanswered request to a URL ending with `path`; none if there is none.
    Exchange* Pending(const std::string& path) {
        // Goes through requests in the order sent, so of two open ones to the same path the older
        // is answered first.
        for (Exchange& exchange : sent) {
            if (!exchange.answered && exchange.request.url.ends_with(path)) return &exchange;
        }
        return nullptr;
    }
    int CountSent(const std::string& path) const {
        return static_cast<int>(std::count_if(
            sent.begin(), sent.end(), [&](const Exchange& exchange) { return exchange.request.url.ends_with(path); }));
    }
    // Answers the first pending request to `path`; false when there is none.
    bool Answer(const std::string& path, long status, std::string body = "", std::string error = "",
                engine::HttpHeaders headers = {}) {
        Exchange* exchange = Pending(path);
        if (!exchange) return false;
        // Marked before the callback runs, so a search made from then on no longer finds this
        // request.
        exchange->answered = true;
        engine::HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        response.error = std::move(error);
        response.headers = std::move(headers);
        exchange->callback(response);
        return true;
    }
    // Status 0 with an error text stands for a request that got no HTTP reply, unlike an error
    // status sent by a server.
    bool NoConnection(const std::string& path) { return Answer(path, 0, "", "Could not connect to server"); }

    std::vector<Exchange> sent;
};

class MemoryTokenStore final : public ITokenStore {
public:
    std::optional<TokenHolder> Load() override { return kept; }
    void Save(const TokenHolder& holder) override {
        kept = holder;
        ++saves;
    }
    void Delete() override {
        kept.reset();
        // Counts calls, not effects: a Delete with nothing kept still adds one.
        ++deletes;
    }

    std::optional<TokenHolder> kept;
    int saves = 0;
    int deletes = 0;
};

class RecordingUI final : public ISessionUI {
public:
    struct Shown {
        std::string text;
        bool isSkip;
    };
    void ShowError(const std::string& text, bool isSkip) override {
        errors.push_back({text, isSkip});
        errorOnScreen = true;
    }
    // Lowers only the flag; the texts stay in errors, so a test can check an error after it was
    // closed.
    void CloseError() override { errorOnScreen = false; }
    void ShowUpdatePrompt() override { ++updatePrompts; }
    void HidePleaseWait() override { ++pleaseWaitHidden; }

    std::vector<Shown> errors;
    bool errorOnScreen = false;
    int updatePrompts = 0;
    int pleaseWaitHidden = 0;
};

// A component for the connection watcher's routine to run on.
class Host final : public engine::Component {};

// Builds the JSON by joining strings and encodes it as Base64. Values go in unescaped, so a quote
// in an id would break the JSON. With only a work id given, both tokens are valid until LATER.
inline std::string TokenAnswer(const std::string& work, const std::string& workValid = LATER,
                               const std::string& refresh = "refresh-1", const std::string& refreshValid = LATER) {
    return Base64::Encode(R"({"workToken":{"id":")" + work + R"(","valid":")" + workValid +
                          R"("},"refreshToken":{"id":")" + refresh + R"(","valid":")" + refreshValid + R"("}})");
}

inline TokenHolder Holder(const std::string& address, const std::string& workValid, const std::string& refreshValid) {
    TokenHolder holder;
    // These ids differ from the "refresh-1" that TokenAnswer uses by default, so a test can tell a
    // kept token from a fetched one.
    holder.workToken = {"work-0", workValid};
    holder.refreshToken = {"refresh-0", refreshValid};
    holder.AddressServer = address;
    return holder;
}

// Matches the name exactly, including case, and returns the first hit. An empty optional means the
// header is absent, which differs from a header with an empty value.
inline std::optional<std::string> HeaderOf(const engine::HttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

}  // namespace sessiontest
