/*
 * Reads and builds URL text one byte at a time under fixed ASCII rules, independent of the locale.
 * encodeInto does the escaping for both percentEncode and the address lists, and mailtoUrl joins
 * the encoded parts into a link.
 */
#include "runtime/net/url_text.h"

namespace qv::rt {

namespace {

bool isAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUnreserved(char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

void encodeInto(std::string& out, std::string_view text, bool keepAt) {
    static const char* hex = "0123456789ABCDEF";
    for (char c : text) {
        if (isUnreserved(c) || (keepAt && c == '@')) {
            out += c;
            continue;
        }
        // char may be signed; without the cast a UTF-8 byte such as 0xC3 could give a negative
        // index instead of %C3.
        auto b = static_cast<unsigned char>(c);
        out += '%';
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
}

// Empty entries vanish along with their commas: "a@x, ,b@y" becomes "a@x,b@y".
std::string encodeAddressList(std::string_view list) {
    std::string out;
    size_t start = 0;
    // start may equal the size, after a closing comma or for an empty list; that last empty piece
    // is skipped and start then passes the end.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        std::string_view one = list.substr(start, comma - start);
        while (!one.empty() && isBlank(one.front()))
            one.remove_prefix(1);
        while (!one.empty() && isBlank(one.back()))
            one.remove_suffix(1);
        if (!one.empty()) {
            if (!out.empty()) out += ',';
            encodeInto(out, one, true);
        }
        start = comma + 1;
    }
    return out;
}

} // namespace

// Needs a leading letter and a colon before any other foreign character: "a/b:c" has no scheme,
// while "localhost:80" yields "localhost".
std::string urlScheme(std::string_view url) {
    if (url.empty() || !isAlpha(url[0])) return {};
    std::string scheme;
    for (char c : url) {
        if (c == ':') return scheme;
        if (!(isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.')) return {};
        scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return {};
}

bool hasUnsafeUrlBytes(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return true;
    return false;
}

std::string percentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    encodeInto(out, text, false);
    return out;
}

std::string mailtoUrl(std::string_view to, std::string_view cc, std::string_view subject,
                      std::string_view body) {
    std::string out = "mailto:" + encodeAddressList(to);
    char sep = '?';
    auto field = [&](const char* name, const std::string& value) {
        // Tests the encoded value, so a cc of only commas and blanks adds no field, and the
        // separator stays '?' for the next one.
        if (value.empty()) return;
        out += sep;
        out += name;
        out += '=';
        out += value;
        sep = '&';
    };
    field("cc", encodeAddressList(cc));
    field("subject", percentEncode(subject));
    field("body", percentEncode(body));
    return out;
}

} // namespace qv::rt
