/*
 * Loads XML through pugixml and accepts it only with exactly one root element and limited nesting.
 * FromFile reads the text and passes it to FromText, so both apply the same checks. A failure
 * returns nullopt and, if error is given, a message.
 */
#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/storage/PrivateFile.h"

namespace engine {

namespace {

// Stops at an element nested deeper than `limit` elements (pugixml walks
// the tree without recursion).
class DepthCheck final : public pugi::xml_tree_walker {
public:
    explicit DepthCheck(int limit) : _limit(limit) {}
    // Returning false ends the walk. The root has depth 0, so a limit of 2 admits the root and its
    // children but no grandchildren; other node types are not limited.
    bool for_each(pugi::xml_node& node) override { return node.type() != pugi::node_element || depth() < _limit; }

private:
    int _limit;
};

}  // namespace

// Held by pointer, so moving an XmlDocument leaves the parsed nodes where they are.
XmlDocument::XmlDocument() : _document(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::FromText(std::string_view text, std::string* error) {
    XmlDocument document;
    // load_buffer works on its own copy, so text need not outlive the call.
    const pugi::xml_parse_result result = document._document->load_buffer(text.data(), text.size());
    if (!result) {
        if (error) *error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return std::nullopt;
    }
    const auto elements = document._document->children();
    // pugixml itself accepts several top-level elements, hence the count.
    const auto rootCount = std::count_if(elements.begin(), elements.end(),
                                         [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (rootCount != 1) {
        if (error) *error = rootCount == 0 ? "no root element" : "more than one root element";
        return std::nullopt;
    }
    DepthCheck check(MAX_DEPTH);
    if (!document._document->traverse(check)) {
        if (error) *error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return std::nullopt;
    }
    return document;
}

std::optional<XmlDocument> XmlDocument::FromFile(const std::filesystem::path& path, std::string* error) {
    const std::optional<std::string> text = PrivateFile::Read(path, error);
    if (!text) return std::nullopt;
    std::optional<XmlDocument> document = FromText(*text, error);
    if (!document && error) *error = path.string() + ": " + *error;
    return document;
}

// The element refers to nodes owned by this document and must not be used after it is destroyed.
XmlElement XmlDocument::Root() const { return XmlElement(_document->document_element().internal_object()); }

}  // namespace engine
