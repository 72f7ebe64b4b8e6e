#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

// One element of an XmlDocument; valid while the document lives. A missing
// element (a child that is not there) is an empty element that reads as
// false, so lookups can be chained without checks.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return _node != nullptr; }
    std::string_view Name() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    // All text inside the element, nested elements' text included.
    std::string Text() const;

    XmlElement Child(std::string_view name) const;
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : _node(node) {}

    pugi::xml_node_struct* _node = nullptr;
};

}  // namespace engine
