#include "runtime/text/xml_reader.h"

// Debian's expat is built with document type support, and so with its guard against entity
// amplification; the guard's setters are declared only when the header is told so.
#ifndef XML_DTD
#define XML_DTD 1
#endif
#include <expat.h>

#include <memory>
#include <type_traits>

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

// Builds the tree from expat's events. Character data arrives in pieces (split at lines, references
// and buffer ends); a run of it becomes one text piece, dropped when it is only white space, as the
// spacing between elements of a feed means nothing. A CDATA section is always a piece of its own.
struct XmlBuilder {
    XML_Parser parser;
    const XmlLimits& limits;
    XmlElement root;
    std::vector<XmlElement*> open;
    bool sawRoot = false;
    bool inCdata = false;
    std::string pending;
    std::string error;

    void stop(std::string why) {
        if (error.empty())
            error = std::move(why) + " at offset " + std::to_string(XML_GetCurrentByteIndex(parser));
        XML_StopParser(parser, XML_FALSE);
    }

    void flush() {
        if (open.empty()) {
            pending.clear();
            return;
        }
        bool blank = pending.find_first_not_of(" \t\r\n") == std::string::npos;
        if (inCdata || !blank) open.back()->texts_.emplace_back(open.back()->children_.size(), pending);
        pending.clear();
    }

    void startElement(const XML_Char* name, const XML_Char** attrs) {
        flush();
        if (open.size() + 1 > limits.maxDepth) {
            stop("nested deeper than " + std::to_string(limits.maxDepth) + " elements");
            return;
        }
        XmlElement* e = &root;
        if (open.empty()) {
            sawRoot = true;
        } else {
            open.back()->children_.emplace_back();
            e = &open.back()->children_.back();
        }
        e->name_ = name;
        for (const XML_Char** a = attrs; *a; a += 2)
            e->attributes_.emplace_back(a[0], a[1]);
        open.push_back(e);
    }

    void endElement() {
        flush();
        open.pop_back();
    }

    static XmlBuilder& of(void* data) { return *static_cast<XmlBuilder*>(data); }
};

extern "C" {

static void onStart(void* data, const XML_Char* name, const XML_Char** attrs) {
    XmlBuilder::of(data).startElement(name, attrs);
}

static void onEnd(void* data, const XML_Char*) {
    XmlBuilder::of(data).endElement();
}

static void onText(void* data, const XML_Char* s, int len) {
    XmlBuilder::of(data).pending.append(s, static_cast<size_t>(len));
}

static void onCdataStart(void* data) {
    XmlBuilder& b = XmlBuilder::of(data);
    b.flush();
    b.inCdata = true;
}

static void onCdataEnd(void* data) {
    XmlBuilder& b = XmlBuilder::of(data);
    b.flush();
    b.inCdata = false;
}

// A document type could declare entities, or fetch a definition from anywhere: neither is wanted in
// a feed, so its mere presence refuses the document.
static void onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    XmlBuilder::of(data).stop("a document type declaration is not accepted");
}

static int onExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    return XML_STATUS_ERROR;
}
}

TextResult<XmlDocument> readXml(std::string_view text, const XmlLimits& limits) {
    using Result = TextResult<XmlDocument>;
    if (text.size() > limits.maxBytes)
        return Result::failure("document larger than " + std::to_string(limits.maxBytes) + " bytes");

    // No namespace processing: names keep their prefixes as written ("media:content").
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!parser) return Result::failure("out of memory");
    XML_Parser p = parser.get();
    XmlBuilder b{p, limits, {}, {}, false, false, {}, {}};
    XML_SetUserData(p, &b);
    XML_SetElementHandler(p, onStart, onEnd);
    XML_SetCharacterDataHandler(p, onText);
    XML_SetCdataSectionHandler(p, onCdataStart, onCdataEnd);
    XML_SetStartDoctypeDeclHandler(p, onDoctype);
    XML_SetExternalEntityRefHandler(p, onExternalEntity);
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    // Unreachable while document types are refused; kept as the second wall should that ever change.
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(p, 20.0f);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(p, 1u << 16);

    XML_Status st = XML_Parse(p, text.data(), static_cast<int>(text.size()), XML_TRUE);
    if (!b.error.empty()) return Result::failure(b.error);
    if (st != XML_STATUS_OK)
        return Result::failure(std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at offset " +
                               std::to_string(XML_GetCurrentByteIndex(p)));
    if (!b.sawRoot) return Result::failure("no root element");

    XmlDocument out;
    out.root = std::move(b.root);
    return Result::success(std::move(out));
}

} // namespace qv::rt
