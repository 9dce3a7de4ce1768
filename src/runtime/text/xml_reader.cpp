#include "runtime/text/xml_reader.h"

#include <pugixml.hpp>

namespace qv::rt {

bool XmlElement::hasAttribute(std::string_view name) const {
    for (const auto& [k, v] : attributes_)
        if (k == name) return true;
    return false;
}

std::string XmlElement::attribute(std::string_view name) const {
    for (const auto& [k, v] : attributes_)
        if (k == name) return v;
    return {};
}

const XmlElement* XmlElement::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c.name_ == name) return &c;
    return nullptr;
}

const XmlElement* XmlElement::find(std::string_view name) const {
    if (name_ == name) return this;
    for (const auto& c : children_)
        if (const XmlElement* hit = c.find(name)) return hit;
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::findAll(std::string_view name) const {
    std::vector<const XmlElement*> out;
    std::vector<const XmlElement*> stack{this};
    while (!stack.empty()) {
        const XmlElement* e = stack.back();
        stack.pop_back();
        if (e->name_ == name) out.push_back(e);
        for (auto it = e->children_.rbegin(); it != e->children_.rend(); ++it)
            stack.push_back(&*it);
    }
    return out;
}

std::string XmlElement::text() const {
    std::string out;
    collectText(out);
    return out;
}

void XmlElement::collectText(std::string& out) const {
    size_t t = 0;
    for (size_t c = 0; c <= children_.size(); ++c) {
        while (t < texts_.size() && texts_[t].first == c)
            out += texts_[t++].second;
        if (c < children_.size()) children_[c].collectText(out);
    }
}

struct XmlBuilder {
    const XmlLimits& limits;
    std::string error;

    bool copy(const pugi::xml_node& from, XmlElement& to, size_t depth) {
        if (depth > limits.maxDepth) {
            error = "nested deeper than " + std::to_string(limits.maxDepth) + " elements";
            return false;
        }
        to.name_ = from.name();
        for (const pugi::xml_attribute& a : from.attributes())
            to.attributes_.emplace_back(a.name(), a.value());
        for (const pugi::xml_node& c : from.children()) {
            switch (c.type()) {
            case pugi::node_element:
                to.children_.emplace_back();
                if (!copy(c, to.children_.back(), depth + 1)) return false;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                to.texts_.emplace_back(to.children_.size(), c.value());
                break;
            case pugi::node_doctype:
                error = "a document type declaration is not accepted";
                return false;
            default:
                break;
            }
        }
        return true;
    }
};

TextResult<XmlDocument> readXml(std::string_view text, const XmlLimits& limits) {
    using Result = TextResult<XmlDocument>;
    if (text.size() > limits.maxBytes)
        return Result::failure("document larger than " + std::to_string(limits.maxBytes) + " bytes");

    // Doctype nodes are kept only so that they can be seen and refused; comments and processing
    // instructions are dropped.
    pugi::xml_document doc;
    unsigned options = pugi::parse_default | pugi::parse_doctype;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
    if (!parsed)
        return Result::failure(std::string(parsed.description()) + " at offset " +
                               std::to_string(parsed.offset));

    pugi::xml_node rootNode;
    for (const pugi::xml_node& n : doc.children()) {
        if (n.type() == pugi::node_doctype)
            return Result::failure("a document type declaration is not accepted");
        if (n.type() != pugi::node_element) continue;
        if (rootNode) return Result::failure("more than one root element");
        rootNode = n;
    }
    if (!rootNode) return Result::failure("no root element");

    XmlDocument out;
    XmlBuilder builder{limits, {}};
    if (!builder.copy(rootNode, out.root, 1)) return Result::failure(builder.error);
    return Result::success(std::move(out));
}

} // namespace qv::rt
