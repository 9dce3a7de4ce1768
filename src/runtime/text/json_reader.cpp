/*
 * Turns JSON text into a Value by handling the parser's events one at a time, with no document
 * tree in between. A stack holds the containers still open, and each finished value goes into the
 * top one, or becomes the result when the stack is empty. A handler that returns false stops the
 * parse, and the first error text recorded is the one reported.
 */
#include "runtime/text/json_reader.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qv::rt {

namespace {

// Builds values straight from the parser's events, so that key order is kept and depth is checked
// before anything deep is built.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Keeps a reference, so the limits must outlive the builder.
    explicit ValueBuilder(const JsonLimits& limits) : limits_(limits) {}

    Value result;
    std::string error;

    bool null() override { return put(Value::null()); }
    bool boolean(bool b) override { return put(Value(b)); }
    // The parser sends negative whole numbers here and the others to number_unsigned. So
    // 2147483647 becomes an int and 2147483648 a Number. Beyond 2^53 the conversion to double may
    // round.
    bool number_integer(number_integer_t n) override {
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return put(Value(static_cast<int>(n)));
        return put(Value(static_cast<double>(n)));
    }
    bool number_unsigned(number_unsigned_t n) override {
        if (n <= static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max()))
            return put(Value(static_cast<int>(n)));
        return put(Value(static_cast<double>(n)));
    }
    // Text with a fraction or an exponent comes here, so 3.0 becomes a Number although its value
    // is whole.
    bool number_float(number_float_t d, const string_t&) override {
        return put(Value(static_cast<double>(d)));
    }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return fail("binary data is not JSON"); }

    bool start_object(std::size_t) override { return open(Value::newObject()); }
    // Held until the value arrives; the next put uses it.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::newArray()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& ex) override {
        if (error.empty()) error = std::string(ex.what()) + " (byte " + std::to_string(position) + ")";
        return false;
    }

  private:
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    bool put(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        const Value& top = stack_.back();
        if (top.isArray())
            top.array()->dense.push_back(std::move(v));
        else
            top.object()->members.set(key_, std::move(v));
        return true;
    }

    bool open(Value container) {
        // Tested before the container is added: with a limit of 128, the 128th open level passes
        // and the 129th is refused.
        if (stack_.size() >= limits_.maxDepth)
            return fail("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        Value copy = container;
        // The container joins its parent while still empty, and is filled later through the
        // stack's Value, which refers to the same container. Waiting until it closes would lose
        // its name: in {"a":{"b":1}}, key_ is "b" by then.
        put(std::move(copy));
        stack_.push_back(std::move(container));
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    const JsonLimits& limits_;
    std::vector<Value> stack_;
    std::string key_;
};

} // namespace

TextResult<Value> readJson(std::string_view text, const JsonLimits& limits) {
    using Result = TextResult<Value>;
    if (text.size() > limits.maxBytes)
        return Result::failure("text larger than " + std::to_string(limits.maxBytes) + " bytes");
    ValueBuilder builder(limits);
    bool ok = false;
    try {
        // Anything but whitespace after the first value is an error too, as the parser is strict
        // by default.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        return Result::failure(e.what());
    }
    if (!ok) return Result::failure(builder.error.empty() ? "not valid JSON" : builder.error);
    return Result::success(std::move(builder.result));
}

} // namespace qv::rt
