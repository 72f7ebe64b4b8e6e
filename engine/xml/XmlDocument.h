#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/XmlElement.h"

namespace pugi {
class xml_document;
}

namespace engine {

// A parsed XML document. No DTD or external entity is ever fetched or
// expanded beyond the five predefined entities.
class XmlDocument {
public:
    // Documents whose elements nest deeper than this are refused.
    static constexpr int MAX_DEPTH = 64;

    // None, with the reason and place in `error`, when the text is not XML.
    static std::optional<XmlDocument> FromText(std::string_view text, std::string* error = nullptr);
    static std::optional<XmlDocument> FromFile(const std::filesystem::path& path, std::string* error = nullptr);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlElement Root() const;

private:
    XmlDocument();

    std::unique_ptr<pugi::xml_document> _document;
};

}  // namespace engine
