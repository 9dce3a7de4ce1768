/*
 * Parses JSON text through the library's event interface and builds the document itself, so that
 * limits are applied as the values arrive. The stack holds the containers still open; a value goes
 * into the top one, or becomes the root when the stack is empty. Members of a top-level object
 * that has a sink are built in `member_` and passed on when complete, leaving a null in the
 * document. A callback that returns false ends the parse, and its reason becomes the returned
 * text; an empty text means success.
 */
#include "runtime/content/strict_json.h"

#include <cmath>
#include <vector>

namespace qv::rt {

namespace {

using json = nlohmann::json;

// Builds the document like the library's own DOM reader, refusing what a package may not hold.
class StrictBuilder {
  public:
    StrictBuilder(json& root, const PackageLimits& limits, const JsonStreams* streams)
        : root_(root), limits_(limits), streams_(streams) {}

    const std::string& error() const { return error_; }

    bool null() { return place(json(nullptr)); }
    bool boolean(bool v) { return place(json(v)); }
    bool number_integer(json::number_integer_t v) { return place(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return place(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) {
        if (!std::isfinite(v)) return fail("number out of range");
        return place(json(v));
    }
    bool string(json::string_t& s) {
        if (s.size() > limits_.maxStringBytes) return fail(tooLong());
        return place(json(std::move(s)));
    }
    bool binary(json::binary_t&) { return fail("binary values are not JSON text"); }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        if (k.size() > limits_.maxStringBytes) return fail(tooLong());
        // A key event comes directly inside an object, so the top of the stack is one. The check
        // is needed because the insert in `put` would silently keep the first value.
        const auto& obj = stack_.back()->get_ref<const json::object_t&>();
        if (obj.find(k) != obj.end()) return fail("duplicate key \"" + k + "\"");
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const json::exception&) {
        // A reason that was set earlier is kept, as it says more than a byte position.
        if (error_.empty()) error_ = "not valid JSON near byte " + std::to_string(position);
        return false;
    }

  private:
    std::string tooLong() const {
        return "text longer than " + std::to_string(limits_.maxStringBytes) + " bytes";
    }

    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // Puts a value where the document stands: the root, the next array element or the pending key.
    json* put(json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            auto& arr = top.get_ref<json::array_t&>();
            arr.push_back(std::move(v));
            // The pointer may go on the stack: the array cannot grow while this child is open,
            // since new values go into the child until it closes.
            return &arr.back();
        }
        auto& obj = top.get_ref<json::object_t&>();
        return &obj.emplace(std::move(key_), std::move(v)).first->second;
    }

    // A member of a streamed object is built aside, with a null left in the document so that a
    // duplicate name is still caught.
    bool streaming() const { return sink_ && stack_.size() == 2; }

    json* putMember(json&& v) {
        if (!streaming()) return put(std::move(v));
        // Copied first, because `put` moves key_ away.
        memberKey_ = key_;
        put(json());
        member_ = std::move(v);
        return &member_;
    }

    bool flushMember() {
        // The sink may take the value's contents, so member_ is reset before the next member. A
        // text returned by the sink fails the parse.
        std::string why = (*sink_)(memberKey_, std::move(member_));
        member_ = json();
        return why.empty() || fail(std::move(why));
    }

    bool place(json&& v) {
        bool whole = streaming();
        putMember(std::move(v));
        return !whole || flushMember();
    }

    bool open(json::value_t t) {
        // Checked before the push, so a limit of 64 allows 64 open containers and refuses the
        // 65th.
        if (stack_.size() >= limits_.maxJsonDepth)
            return fail("nested deeper than " + std::to_string(limits_.maxJsonDepth) + " levels");
        // Has to look at key_ before putMember moves it. An array under a streamed name gets no
        // sink and is stored in the document like other values. The streamed object itself is
        // stored there too, because the stack still has one entry when it is placed.
        if (streams_ && stack_.size() == 1 && stack_[0]->is_object() && t == json::value_t::object) {
            auto it = streams_->find(key_);
            if (it != streams_->end()) sink_ = &it->second;
        }
        stack_.push_back(putMember(json(t)));
        return true;
    }

    // In {"symbols":{"a":{"x":[1]}}} the stack is four deep inside the list. Closing "x" leaves
    // three, closing "a" leaves two and hands "a" to the sink, and closing "symbols" leaves one
    // and ends the streaming.
    bool close() {
        stack_.pop_back();
        if (stack_.size() == 1) sink_ = nullptr;
        return !streaming() || flushMember();
    }

    json& root_;
    const PackageLimits& limits_;
    const JsonStreams* streams_;
    const JsonMemberSink* sink_ = nullptr;
    std::string memberKey_;
    json member_;
    std::vector<json*> stack_;
    std::string key_;
    std::string error_;
};

} // namespace

std::string readStrictJson(std::string_view text, const PackageLimits& limits, json& out,
                           const JsonStreams* streams) {
    out = json();
    if (text.size() > limits.maxBytes) return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    StrictBuilder b(out, limits, streams);
    bool ok = json::sax_parse(text.begin(), text.end(), &b);
    if (ok) return {};
    // A half-built document is discarded, but members already handed to a sink stay with the
    // caller, who has to drop them on failure.
    out = json();
    return b.error().empty() ? std::string("not valid JSON") : b.error();
}

} // namespace qv::rt
