/*
 * Turns a line into words in one left-to-right pass over a single index. Blanks separate words,
 * and each word is gathered piece by piece from bare characters, double-quoted parts and
 * single-quoted parts. An unclosed quote drops the words already found and sets the error, so a
 * caller never gets half a line.
 */
#include "app/headless/script_tokens.h"

namespace qv::app::headless {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
} // namespace

TokenizedLine tokenizeLine(std::string_view line) {
    TokenizedLine out;
    size_t i = 0, n = line.size();
    while (i < n && isBlank(line[i]))
        ++i;
    // Only a '#' that starts the line makes a comment; in tap a#b or tap a # b it is ordinary
    // text.
    if (i == n || line[i] == '#') return out;

    while (i < n) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i == n) break;
        std::string word;
        // A word runs to the next blank outside quotes; quoted parts join the text around them, as a
        // shell would, so that key="a b" stays one word.
        while (i < n && !isBlank(line[i])) {
            char c = line[i];
            if (c == '"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    // A backslash that ends the line has nothing to escape; it is kept as text and
                    // the quote then counts as unclosed.
                    if (q == '\\' && i < n) {
                        char e = line[i++];
                        switch (e) {
                        case 'n':
                            word += '\n';
                            break;
                        case 't':
                            word += '\t';
                            break;
                        case '"':
                            word += '"';
                            break;
                        case '\\':
                            word += '\\';
                            break;
                        // An unknown escape keeps its backslash, so "a\d" stays a\d.
                        default:
                            word += '\\';
                            word += e;
                        }
                        continue;
                    }
                    word += q;
                }
                if (!closed) {
                    out.words.clear();
                    out.error = "unclosed quote";
                    return out;
                }
            } else if (c == '\'') {
                size_t end = line.find('\'', i + 1);
                if (end == std::string_view::npos) {
                    out.words.clear();
                    out.error = "unclosed quote";
                    return out;
                }
                word.append(line.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                word += c;
                ++i;
            }
        }
        // Pushed even when empty: "" or '' alone gives an empty word, which still counts as an
        // argument.
        out.words.push_back(std::move(word));
    }
    return out;
}

} // namespace qv::app::headless
