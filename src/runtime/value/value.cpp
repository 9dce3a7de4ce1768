#include "runtime/value/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv::rt {

namespace {
const std::string kEmpty;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "Boolean";
    case Kind::Int:
        return "int";
    case Kind::Number:
        return "Number";
    case Kind::String:
        return "String";
    case Kind::Array:
        return "Array";
    case Kind::Object:
        return "Object";
    case Kind::Date:
        return "Date";
    case Kind::Bytes:
        return "ByteArray";
    case Kind::Xml:
        return "XML";
    }
    return "?";
}

Value Value::null() {
    Value v;
    v.kind_ = Kind::Null;
    return v;
}
Value::Value(bool b) : kind_(Kind::Boolean), b_(b) {}
Value::Value(int i) : kind_(Kind::Int), i_(i) {}
Value::Value(double d) : kind_(Kind::Number), d_(d) {}
Value::Value(const char* s) : Value(std::string(s ? s : "")) {}
Value::Value(std::string s) : kind_(Kind::String), p_(std::make_shared<std::string>(std::move(s))) {}
Value::Value(std::string_view s) : Value(std::string(s)) {}
Value::Value(ArrayRef a) : kind_(a ? Kind::Array : Kind::Null), p_(std::move(a)) {}
Value::Value(ObjectRef o) : kind_(o ? Kind::Object : Kind::Null), p_(std::move(o)) {}

Value Value::date(double ms) {
    Value v;
    v.kind_ = Kind::Date;
    v.d_ = ms;
    return v;
}
Value Value::bytes(std::vector<uint8_t> b) {
    Value v;
    v.kind_ = Kind::Bytes;
    auto data = std::make_shared<BytesData>();
    data->bytes = std::move(b);
    v.p_ = std::move(data);
    return v;
}
Value Value::xml(std::string text) {
    Value v(std::move(text));
    v.kind_ = Kind::Xml;
    return v;
}
Value Value::newArray() {
    return Value(std::make_shared<ArrayData>());
}
Value Value::newObject() {
    return Value(std::make_shared<ObjectData>());
}

const std::string& Value::rawString() const {
    if ((kind_ == Kind::String || kind_ == Kind::Xml) && p_)
        return *static_cast<const std::string*>(p_.get());
    return kEmpty;
}

namespace {
// Where the first significant digit of a valid decimal number stands (1 for "5", 0 for "0.5", -400 for
// "1e-401"): decides whether a number past the range of a double is too large or too small.
long decimalExponent(std::string_view s) {
    long lead = 0; // digits of the integer part from the first non-zero one, or minus the fraction's zeros
    bool significant = false;
    size_t k = 0;
    for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k)
        if (significant || s[k] != '0') significant = true, ++lead;
    if (k < s.size() && s[k] == '.')
        for (++k; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
            if (significant) continue;
            if (s[k] == '0')
                --lead;
            else
                significant = true;
        }
    long exp = 0;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        bool eneg = s[++k] == '-';
        if (s[k] == '+' || s[k] == '-') ++k;
        for (; k < s.size(); ++k)
            exp = std::min(exp * 10 + (s[k] - '0'), 1000000000L);
        if (eneg) exp = -exp;
    }
    return lead + exp;
}
} // namespace

double textToNumber(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    s = s.substr(b, e - b);
    if (s.empty()) return 0.0;
    // One decimal number: optional sign, digits with an optional fraction, optional exponent;
    // "Infinity" with a sign is a number too. Anything else is NaN.
    size_t i = 0;
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') {
        neg = s[i] == '-';
        ++i;
    }
    if (s.substr(i) == "Infinity") return neg ? -INFINITY : INFINITY;
    size_t digits = 0;
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
        ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++digits;
    }
    if (digits == 0) return kNaN;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        size_t ed = 0;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9')
            ++k, ++ed;
        if (ed == 0) return kNaN;
        j = k;
    }
    if (j != s.size()) return kNaN;
    // from_chars reads the same text whatever the C locale's decimal separator is.
    double v = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) v = decimalExponent(s.substr(i)) > 0 ? INFINITY : 0.0;
    return neg ? -v : v;
}

std::string numberToText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
    if (d == 0) return "0";
    std::string out;
    if (d < 0) {
        out = "-";
        d = -d;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    // sci is "D[.DDD]e[+-]X": split into the significant digits and the decimal exponent.
    size_t epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    int exp10 = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1; // position of the decimal point after the first n digits
    if (k <= n && n <= 21) {
        out += digits + std::string(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

int32_t wrapToInt32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    uint32_t u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

double Value::toNumber() const {
    switch (kind_) {
    case Kind::Undefined:
        return kNaN;
    case Kind::Null:
        return 0.0;
    case Kind::Boolean:
        return b_ ? 1.0 : 0.0;
    case Kind::Int:
        return i_;
    case Kind::Number:
        return d_;
    case Kind::String:
    case Kind::Xml:
        return textToNumber(rawString());
    case Kind::Date:
        return d_;
    case Kind::Array:
        // The runtime converts through the array's text: [] -> 0, [5] -> 5, else NaN.
        return textToNumber(toString());
    case Kind::Object:
    case Kind::Bytes:
        return kNaN;
    }
    return kNaN;
}

int32_t Value::toInt() const {
    if (kind_ == Kind::Int) return i_;
    return wrapToInt32(toNumber());
}

uint32_t Value::toUint() const {
    return static_cast<uint32_t>(toInt());
}

bool Value::toBoolean() const {
    switch (kind_) {
    case Kind::Undefined:
    case Kind::Null:
        return false;
    case Kind::Boolean:
        return b_;
    case Kind::Int:
        return i_ != 0;
    case Kind::Number:
        return !(d_ == 0 || std::isnan(d_));
    case Kind::String:
    case Kind::Xml:
        return !rawString().empty();
    default:
        return true;
    }
}

std::string Value::toString() const {
    switch (kind_) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return b_ ? "true" : "false";
    case Kind::Int:
        return std::to_string(i_);
    case Kind::Number:
        return numberToText(d_);
    case Kind::String:
    case Kind::Xml:
        return rawString();
    case Kind::Date:
        return numberToText(d_);
    case Kind::Array: {
        std::string out;
        for (size_t i = 0; i < arr()->dense.size(); ++i) {
            if (i) out += ",";
            const Value& e = arr()->dense[i];
            if (!e.isNullish()) out += e.toString();
        }
        return out;
    }
    case Kind::Object:
        return "[object Object]";
    case Kind::Bytes:
        return std::string(bytesPtr()->bytes.begin(), bytesPtr()->bytes.end());
    }
    return "";
}

bool Value::strictEquals(const Value& o) const {
    if (isNumeric() && o.isNumeric()) return toNumber() == o.toNumber();
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return b_ == o.b_;
    case Kind::String:
    case Kind::Xml:
        return rawString() == o.rawString();
    case Kind::Date:
        return d_ == o.d_;
    case Kind::Array:
    case Kind::Object:
    case Kind::Bytes:
        return p_ == o.p_;
    default:
        return false;
    }
}

bool Value::looseEquals(const Value& o) const {
    if (isNullish() && o.isNullish()) return true;
    if (isNullish() || o.isNullish()) return false;
    if (kind_ == o.kind_ || (isNumeric() && o.isNumeric())) return strictEquals(o);
    auto scalar = [](const Value& v) {
        return v.isNumeric() || v.isBool() || v.isString() || v.kind_ == Kind::Xml || v.kind_ == Kind::Date;
    };
    if (scalar(*this) && scalar(o)) {
        if ((isString() || kind_ == Kind::Xml) && (o.isString() || o.kind_ == Kind::Xml))
            return rawString() == o.rawString();
        return toNumber() == o.toNumber();
    }
    return false;
}

Value Value::get(std::string_view key) const {
    if (kind_ == Kind::Object) return obj()->members.get(key);
    if (kind_ == Kind::Array) {
        if (key == "length") return Value(static_cast<int>(arr()->dense.size()));
        uint32_t idx = 0;
        auto r = std::from_chars(key.data(), key.data() + key.size(), idx);
        if (r.ec == std::errc() && r.ptr == key.data() + key.size() && !key.empty() &&
            (key.size() == 1 || key[0] != '0'))
            return idx < arr()->dense.size() ? arr()->dense[idx] : Value();
        return arr()->assoc.get(key);
    }
    return Value();
}

bool Value::has(std::string_view key) const {
    if (kind_ == Kind::Object) return obj()->members.has(key);
    if (kind_ == Kind::Array) return arr()->assoc.has(key);
    return false;
}

void Value::set(std::string_view key, Value v) const {
    if (kind_ == Kind::Object)
        obj()->members.set(key, std::move(v));
    else if (kind_ == Kind::Array)
        arr()->assoc.set(key, std::move(v));
}

Value Value::at(size_t index) const {
    if (kind_ == Kind::Array && index < arr()->dense.size()) return arr()->dense[index];
    return Value();
}

Members::Members(const Members& o) : entries_(o.entries_) {
    if (o.index_) rebuildIndex();
}

Members& Members::operator=(const Members& o) {
    if (this != &o) {
        entries_ = o.entries_;
        index_.reset();
        if (o.index_) rebuildIndex();
    }
    return *this;
}

void Members::rebuildIndex() {
    index_ = std::make_unique<Index>();
    index_->reserve(entries_.size() * 2);
    for (size_t i = 0; i < entries_.size(); ++i)
        index_->emplace(entries_[i].first, i);
}

ptrdiff_t Members::position(std::string_view key) const {
    if (index_) {
        auto it = index_->find(key);
        return it == index_->end() ? -1 : static_cast<ptrdiff_t>(it->second);
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return static_cast<ptrdiff_t>(i);
    return -1;
}

bool Members::has(std::string_view key) const {
    return position(key) >= 0;
}

Value Members::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

Value* Members::find(std::string_view key) {
    ptrdiff_t i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

const Value* Members::find(std::string_view key) const {
    ptrdiff_t i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

void Members::set(std::string_view key, Value v) {
    if (Value* cur = find(key)) {
        *cur = std::move(v);
        return;
    }
    entries_.emplace_back(std::string(key), std::move(v));
    if (index_)
        index_->emplace(entries_.back().first, entries_.size() - 1);
    else if (entries_.size() >= kIndexFrom)
        rebuildIndex();
}

bool Members::erase(std::string_view key) {
    ptrdiff_t pos = position(key);
    if (pos < 0) return false;
    entries_.erase(entries_.begin() + pos);
    if (index_) rebuildIndex();
    return true;
}

void Members::clear() {
    entries_.clear();
    index_.reset();
}

} // namespace qv::rt
