#include "game/net/WebRequestData.h"

namespace {

constexpr const char* LOGGED_SECRET_MEMBER = "token";

std::string OnOneLine(std::string text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line.push_back(text[i] == '\n' || text[i] == '\r' ? ' ' : text[i]);
    }
    return line;
}

}  // namespace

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
    data.request.body = std::string(1, '\0');
    data.callback = std::move(callback);
    data.authorization = std::move(authorization);
    return data;
}

WebRequestData WebRequestData::Clone() const {
    WebRequestData copy = *this;
    copy.request.headers.clear();
    copy.request.timeout = {};
    return copy;
}
