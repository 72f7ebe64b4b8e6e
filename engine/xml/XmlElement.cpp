/*
 * Reads names, attributes, text and children out of a pugixml tree through a borrowed node
 * pointer. Calls wrap that pointer in a short-lived pugixml handle; a null pointer makes a null
 * handle whose lookups come back empty, which is what lets a missing child be queried like a
 * present one.
 */
#include "engine/xml/XmlElement.h"

#include <pugixml.hpp>

namespace engine {

namespace {

pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// The text of every character-data node below `top`, in document order.
// Walked without recursion: a hostile document may nest without end.
void AppendText(const pugi::xml_node& top, std::string& text) {
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        // Goes down before sideways: <a>x<b>y</b>z</a> yields x, then y inside b, then climbs out
        // of b to z, giving "xyz".
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling()) node = node.parent();
        // The climb halts at `top` itself, so its own siblings stay out of the text.
        if (node == top) break;
        node = node.next_sibling();
    }
}

}  // namespace

std::string_view XmlElement::Name() const { return Node(_node).name(); }

// A missing attribute gives nullopt and a present but empty one gives "". The name is copied
// because pugixml needs a terminated string, which a view need not be.
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    const pugi::xml_attribute attribute = Node(_node).attribute(std::string(name).c_str());
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::string XmlElement::Text() const {
    std::string text;
    if (_node) AppendText(Node(_node), text);
    return text;
}

XmlElement XmlElement::Child(std::string_view name) const {
    return XmlElement(Node(_node).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node& child : Node(_node).children()) {
        if (child.type() == pugi::node_element) children.push_back(XmlElement(child.internal_object()));
    }
    return children;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children;
    const std::string wanted(name);  // the range below only points at it
    for (const pugi::xml_node& child : Node(_node).children(wanted.c_str())) {
        children.push_back(XmlElement(child.internal_object()));
    }
    return children;
}

}  // namespace engine
