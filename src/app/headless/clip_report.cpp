/*
 * Formats clips as text lines for the driver. showLine builds one line from a clip's state,
 * sending numbers through compactNumber and text through escapeText so that a clip's text cannot
 * break the line. writeTree prints that line for a clip and then recurses into its children,
 * extending the path with the helpers from clip_paths.
 */
#include "app/headless/clip_report.h"

#include <cmath>
#include <cstdio>

#include "app/headless/clip_paths.h"

namespace qv::app::headless {

std::string compactNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Rounding comes before choosing a format, so 2.9996 becomes 3 and prints as an integer, while
    // 2.5004 becomes 2.5.
    double r = std::round(v * 1000.0) / 1000.0;
    if (r == 0) return "0"; // also folds -0 and tiny negatives that round to it
    char buf[64];
    if (r == std::trunc(r) && std::fabs(r) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", r);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.3f", r);
    std::string s = buf;
    // Three decimals are printed above, so there is always a point to stop at: "2.500" loses two
    // zeros, and zeros before the point are never reached.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string escapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the c < 0x20
        // test below. As unsigned values they are copied unchanged.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string showLine(const rt::Clip& clip, const std::string& path) {
    std::string label = clip.currentLabel();
    std::string s = path;
    s += " visible=";
    s += clip.visible() ? "1" : "0";
    s += " frame=" + std::to_string(clip.currentFrame());
    s += " frames=" + std::to_string(clip.totalFrames());
    // The label is printed bare, and "-" stands for none so that the field is never empty.
    s += " label=" + (label.empty() ? std::string("-") : label);
    s += " playing=";
    s += clip.playing() ? "1" : "0";
    s += " x=" + compactNumber(clip.x());
    s += " y=" + compactNumber(clip.y());
    s += " alpha=" + compactNumber(clip.alpha());
    // Text comes last and only for clips that have it, so a missing field differs from text="".
    if (clip.hasText()) s += " text=\"" + escapeText(clip.text()) + "\"";
    return s;
}

void writeTree(std::ostream& out, const rt::Clip& clip, const std::string& path, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << showLine(clip, path) << '\n';
    const auto& kids = clip.children();
    // The index is the child's place in this list, which an unnamed child needs for its "#N"
    // segment.
    for (size_t i = 0; i < kids.size(); ++i)
        writeTree(out, *kids[i], joinPath(path, childSegment(*kids[i], static_cast<int>(i))), depth + 1);
}

} // namespace qv::app::headless
