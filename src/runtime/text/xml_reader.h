#pragma once
// Reads XML from outside (the promotion and offers feeds) into a small read-only tree. The input is
// untrusted, so only well-formed XML is taken: a repeated attribute, an undeclared entity or a
// character reference XML forbids (&#0;) refuses the whole document, as any other error does.
// Documents with a DOCTYPE are refused outright, so no entity of any kind is declared and nothing
// outside the document is ever fetched; size and nesting are bounded.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/text/text_result.h"

namespace qv::rt {

struct XmlLimits {
    size_t maxBytes = 1 << 20;
    size_t maxDepth = 64; // the root element is depth 1
};

class XmlElement {
  public:
    const std::string& name() const { return name_; }

    bool hasAttribute(std::string_view name) const;
    // The attribute's text, empty when absent.
    std::string attribute(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }

    // Child elements in document order.
    const std::vector<XmlElement>& children() const { return children_; }
    // The first child element of that name, or null.
    const XmlElement* child(std::string_view name) const;
    // The first element of that name in document order: this one or any below it; null when none.
    const XmlElement* find(std::string_view name) const;
    // Every element of that name in document order, this one included.
    std::vector<const XmlElement*> findAll(std::string_view name) const;

    // All text inside the element (character data and CDATA of every descendant, in order).
    std::string text() const;

  private:
    friend struct XmlBuilder;
    void collectText(std::string& out) const;

    std::string name_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    // Element children and text pieces are kept apart; each text piece remembers how many element
    // children came before it, so that text() keeps document order.
    std::vector<XmlElement> children_;
    std::vector<std::pair<size_t, std::string>> texts_; // (number of element children before it, text)
};

struct XmlDocument {
    XmlElement root;
};

TextResult<XmlDocument> readXml(std::string_view text, const XmlLimits& limits = {});

} // namespace qv::rt
