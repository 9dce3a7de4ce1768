/*
 * Builds a Package from JSON text in two stages. While readStrictJson runs, each member of
 * "symbols" and "sounds" is handed to a callback that parses it into a definition and drops its
 * JSON, so the whole tree is not held at once. The remaining top-level fields are read afterwards
 * from the document left behind. Both stages write to one ErrorList, but a failed read, a wrong
 * format or a wrong version replaces that list with a single error and returns no package.
 */
#include "runtime/content/package_parser.h"

#include "runtime/content/strict_json.h"
#include "runtime/content/symbol_parser.h"

namespace qv::rt {

using namespace content;

namespace {

constexpr int kFormatVersion = 1;

// A malformed entry is reported and the others are still read. The Requirement is kept even when
// its lists turned out bad or empty, so its symbol name is still checked for existence later.
void parseRequirements(const json& j, Package& p, const Scope& s) {
    if (!j.is_object()) {
        s.error("\"requires\" must map symbol names to the names they promise");
        return;
    }
    auto names = [&](const json& list, std::vector<std::string>& out, const Scope& rs) {
        if (!list.is_array()) {
            rs.error("must be a list of names");
            return;
        }
        for (const json& n : list) {
            if (n.is_string() && !n.get_ref<const std::string&>().empty())
                out.push_back(n.get<std::string>());
            else
                rs.error("a required name must be a text");
        }
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        Requirement r;
        r.symbol = it.key();
        // The scope's symbol is a view of the key inside `j`, so it is valid just as long as `j`
        // is left unchanged.
        Scope rs{s.errors, it.key(), nullptr, "requires"};
        // A bare list is short for children: {"menu": ["play"]} means the same as {"menu":
        // {"children": ["play"]}}.
        if (it->is_array()) {
            names(*it, r.children, rs);
        } else if (checkObject(*it, {"children", "labels"}, rs)) {
            if (it->contains("children")) names((*it)["children"], r.children, rs.inner("children"));
            if (it->contains("labels")) names((*it)["labels"], r.labels, rs.inner("labels"));
        }
        p.requirements.push_back(std::move(r));
    }
}

} // namespace

ParsedPackage parsePackage(std::string_view text, const ContentRules& rules) {
    ParsedPackage out;
    ErrorList errors(rules.limits.maxErrors);
    Scope top{&errors};
    auto p = std::make_shared<Package>();
    p->bytes = text.size();

    // Symbols and sounds are turned into definitions while the text is read.
    auto member = [&](const char* what, size_t max, auto parse) {
        // The count lives inside the returned callback, hence `mutable`, and so runs separately
        // for symbols and sounds. A returned text stops the whole read: with a maximum of 2000,
        // the 2001st sound is refused before it is parsed. Problems inside a member go to `errors`
        // instead and let the read continue.
        return [&, what, max, parse, count = size_t(0)](const std::string& key,
                                                        json&& v) mutable -> std::string {
            if (++count > max) return std::string("more than ") + std::to_string(max) + " " + what;
            if (key.empty())
                top.error(std::string("a member of \"") + what + "\" needs a name");
            else
                parse(key, v);
            return {};
        };
    };
    JsonStreams streams;
    streams.emplace("symbols", member("symbols", rules.limits.maxSymbols, [&](const std::string& k, json& v) {
                        // A null result adds no entry to the map.
                        if (auto d = parseSymbol(k, v, rules, errors)) p->symbols.emplace(k, std::move(d));
                    }));
    streams.emplace("sounds", member("sounds", rules.limits.maxSounds, [&](const std::string& k, json& v) {
                        if (auto d = parseSound(k, v, rules, errors)) p->sounds.emplace(k, std::move(d));
                    }));

    json j;
    std::string bad = readStrictJson(text, rules.limits, j, &streams);
    auto done = [&]() {
        out.errors = errors.take();
        return std::move(out);
    };
    if (!bad.empty()) {
        ErrorList only(rules.limits.maxErrors); // what was read before the stop may not be trusted
        only.add({}, bad);
        out.errors = only.take();
        return out;
    }
    // Must come before the lookups below, since value() throws on anything but an object. Unknown
    // keys are reported without stopping.
    if (!checkObject(
            j, {"format", "version", "package", "document", "symbols", "sounds", "level", "requires"}, top))
        return done();
    // Comparing as JSON lets a missing or non-text format simply compare unequal. The fresh list
    // drops the unknown-key errors, which say little about a file of another kind.
    if (j.value("format", json()) != "qpk") {
        ErrorList only(1);
        only.add({}, "\"format\" must be \"qpk\"");
        out.errors = only.take();
        return out;
    }
    // A missing or non-integer version becomes nullopt, which also differs from kFormatVersion and
    // takes the same path.
    auto version = j.contains("version") ? asInt(j["version"]) : std::nullopt;
    if (version != kFormatVersion) {
        ErrorList only(1);
        only.add({}, "unsupported version, this program reads version " + std::to_string(kFormatVersion));
        out.errors = only.take();
        return out;
    }

    readString(j, "package", p->name, top);
    if (p->name.empty()) top.error("\"package\" must name the package");
    readString(j, "document", p->document, top);
    // An object here was already consumed by the callbacks. Any other type was never streamed, so
    // this is where it gets reported.
    if (j.contains("symbols") && !j["symbols"].is_object())
        top.error("\"symbols\" must map linkage names to symbols");
    if (j.contains("sounds") && !j["sounds"].is_object())
        top.error("\"sounds\" must map linkage names to sounds");
    if (j.contains("requires")) parseRequirements(j["requires"], *p, top);
    if (j.contains("level")) {
        if (!j["level"].is_object())
            top.error("\"level\" must be an object");
        else
            p->level = std::make_shared<const json>(std::move(j["level"]));
    }
    // The package is handed out even when errors were collected, so that it can be validated
    // further; a non-null package does not mean an error-free one.
    out.package = std::move(p);
    return done();
}

} // namespace qv::rt
