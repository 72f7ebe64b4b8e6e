/*
 * Builds the session's requests and the text the log shows for bodies and answers. A POST with
 * members keeps three forms of its body: the one to send, the same on one line, and a one-line
 * form with the token emptied. A token POST has neither of the last two and carries its own
 * authorization. Answers are handled apart from this, by scanning their raw text.
 */
#include "game/net/WebRequestData.h"

namespace {

constexpr const char* LOGGED_SECRET_MEMBER = "token";
// Searched for in raw text, so the quotes belong to it: they keep a longer name that merely ends
// in fbToken from matching.
constexpr std::string_view SECRET_ANSWER_MEMBER = "\"fbToken\"";

std::string OnOneLine(std::string text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Of a "\r\n" pair only the "\n" is turned into a space, so "a\r\nb" becomes "a b" with a
        // single space.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line.push_back(text[i] == '\n' || text[i] == '\r' ? ' ' : text[i]);
    }
    return line;
}

// Where the JSON string that starts at `quote` ends (one past its closing
// quote), or npos when it does not end.
std::size_t StringEnd(std::string_view text, std::size_t quote) {
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        // Steps over the escaped character as well, so the quote in \" does not end the string.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

}  // namespace

// Copies the answer piece by piece without parsing it, so spacing and member order stay as
// received. `from` is the first character not yet copied, and each round moves it past the name
// just found, so the loop ends.
std::string WebRequestData::LoggedAnswer(std::string_view body) {
    std::string logged;
    std::size_t from = 0;
    for (std::size_t name = body.find(SECRET_ANSWER_MEMBER); name != std::string_view::npos;
         name = body.find(SECRET_ANSWER_MEMBER, from)) {
        std::size_t at = SkipSpace(body, name + SECRET_ANSWER_MEMBER.size());
        // Without a colon the match is a value and not a member name, so it is copied unchanged.
        if (at >= body.size() || body[at] != ':') {
            logged.append(body.substr(from, at - from));
            from = at;
            continue;
        }
        at = SkipSpace(body, at + 1);
        const std::size_t end = at < body.size() && body[at] == '"' ? StringEnd(body, at) : std::string_view::npos;
        if (end == std::string_view::npos) {
            logged.append(body.substr(from, at - from));
            from = at;
            continue;
        }
        // Everything up to the value is kept and the value is replaced: {"fbToken": "abc",
        // "level": 3} is logged as {"fbToken": "", "level": 3}.
        logged.append(body.substr(from, at - from)).append("\"\"");
        from = end;
    }
    // `from` is at most body.size(), where substr gives an empty rest and does not throw.
    logged.append(body.substr(from));
    return logged;
}

WebRequestData WebRequestData::Get(std::string url, ResponseCallback callback) {
    WebRequestData data;
    data.request.method = engine::HttpMethod::Get;
    data.request.url = std::move(url);
    data.callback = std::move(callback);
    return data;
}

WebRequestData WebRequestData::Post(std::string url, const engine::JsonWriter::TextMembers& members,
                                    ResponseCallback callback) {
    WebRequestData data;
    data.request.method = engine::HttpMethod::Post;
    data.request.url = std::move(url);
    data.request.body = engine::JsonWriter::TextObject(members);
    data.callback = std::move(callback);
    data.postData = OnOneLine(data.request.body);
    // Works on a copy, because request.body must keep the real token. The member is emptied, not
    // removed, so the log still shows that it was sent.
    engine::JsonWriter::TextMembers logged = members;
    for (auto& [name, value] : logged) {
        if (name == LOGGED_SECRET_MEMBER) value.clear();
    }
    data.loggedPostData = OnOneLine(engine::JsonWriter::TextObject(logged));
    return data;
}

WebRequestData WebRequestData::TokenPost(std::string url, std::string authorization, ResponseCallback callback) {
    WebRequestData data;
    data.request.method = engine::HttpMethod::Post;
    data.request.url = std::move(url);
    // Built from a count and a character, since a "\0" literal would be read as a C string and
    // give an empty body.
    data.request.body = std::string(1, '\0');
    data.callback = std::move(callback);
    data.authorization = std::move(authorization);
    return data;
}

// Callback, authorization and headers do not count. Two equal bodies with different idempotency
// keys are different requests; two requests without a key match on the rest.
bool WebRequestData::IsSameRequest(const WebRequestData& other) const {
    return request.url == other.request.url && request.method == other.request.method &&
        request.body == other.request.body && idempotencyKey == other.idempotencyKey;
}

WebRequestData WebRequestData::Clone() const {
    WebRequestData copy = *this;
    copy.request.headers.clear();
    copy.request.timeout = {};
    return copy;
}
