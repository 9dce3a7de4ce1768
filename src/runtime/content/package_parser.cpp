#include "runtime/content/package_parser.h"

#include "runtime/content/strict_json.h"
#include "runtime/content/symbol_parser.h"

namespace qv::rt {

using namespace content;

namespace {

constexpr int kFormatVersion = 1;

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
            if (n.is_string() && !n.get_ref<const std::string&>().empty()) out.push_back(n.get<std::string>());
            else rs.error("a required name must be a text");
        }
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        Requirement r;
        r.symbol = it.key();
        Scope rs{s.errors, it.key(), "requires"};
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
    Scope top{&errors, {}, {}};
    json j;
    std::string bad = readStrictJson(text, rules.limits, j);
    if (!bad.empty()) {
        top.error(bad);
        out.errors = errors.take();
        return out;
    }
    if (!checkObject(j, {"format", "version", "package", "document", "symbols", "sounds", "level", "requires"}, top)) {
        out.errors = errors.take();
        return out;
    }
    if (j.value("format", json()) != "qpk") {
        top.error("\"format\" must be \"qpk\"");
        out.errors = errors.take();
        return out;
    }
    auto version = j.contains("version") ? asInt(j["version"]) : std::nullopt;
    if (version != kFormatVersion) {
        top.error("unsupported version, this program reads version " + std::to_string(kFormatVersion));
        out.errors = errors.take();
        return out;
    }

    auto p = std::make_shared<Package>();
    p->bytes = text.size();
    readString(j, "package", p->name, top);
    if (p->name.empty()) top.error("\"package\" must name the package");
    readString(j, "document", p->document, top);

    if (j.contains("symbols")) {
        const json& syms = j["symbols"];
        if (!syms.is_object()) {
            top.error("\"symbols\" must map linkage names to symbols");
        } else if (syms.size() > rules.limits.maxSymbols) {
            top.error(std::to_string(syms.size()) + " symbols, more than " + std::to_string(rules.limits.maxSymbols));
        } else {
            for (auto it = syms.begin(); it != syms.end(); ++it) {
                if (it.key().empty()) {
                    top.error("a symbol needs a name");
                    continue;
                }
                if (auto d = parseSymbol(it.key(), *it, rules, errors)) p->symbols.emplace(it.key(), std::move(d));
            }
        }
    }
    if (j.contains("sounds")) {
        const json& snds = j["sounds"];
        if (!snds.is_object()) {
            top.error("\"sounds\" must map linkage names to sounds");
        } else if (snds.size() > rules.limits.maxSounds) {
            top.error(std::to_string(snds.size()) + " sounds, more than " + std::to_string(rules.limits.maxSounds));
        } else {
            for (auto it = snds.begin(); it != snds.end(); ++it) {
                if (it.key().empty()) {
                    top.error("a sound needs a name");
                    continue;
                }
                if (auto d = parseSound(it.key(), *it, rules, errors)) p->sounds.emplace(it.key(), std::move(d));
            }
        }
    }
    if (j.contains("requires")) parseRequirements(j["requires"], *p, top);
    if (j.contains("level")) {
        if (!j["level"].is_object()) top.error("\"level\" must be an object");
        else p->level = std::make_shared<const json>(std::move(j["level"]));
    }
    out.package = std::move(p);
    out.errors = errors.take();
    return out;
}

} // namespace qv::rt
