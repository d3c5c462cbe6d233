/*
 * Walks the line once with a single index, building a word from plain and quoted stretches until
 * an unquoted space or tab ends it. On an error the words finished before it stay in the result,
 * so a caller must look at Error before it uses Words.
 */
#include "tools/RoomProbe/RequestLine.h"

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::optional<char> Unescaped(char c) {
    switch (c) {
        case '"':
        case '\\':
            return c;
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return std::nullopt;
    }
}
}  // namespace

TRequestWords SplitRequestLine(std::string_view line) {
    TRequestWords out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        if (i == line.size())
            break;
        // For Name="a b" the plain branch adds Name=, the quoted loop adds a b, and one word is
        // stored; for "" nothing is added and an empty word is stored.
        std::string word;
        while (i < line.size() && !IsSpace(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            for (++i;; ++i) {
                if (i == line.size()) {
                    out.Error = "a quoted text is not closed";
                    return out;
                }
                if (line[i] == '"')
                    break;
                if (line[i] == '\\') {
                    const auto escaped = i + 1 < line.size() ? Unescaped(line[i + 1]) : std::nullopt;
                    if (!escaped) {
                        out.Error = "an unknown escape in a quoted text";
                        return out;
                    }
                    word += *escaped;
                    // The loop's own step then passes the escaped character, so an escaped quote
                    // does not end the stretch.
                    ++i;
                    continue;
                }
                word += line[i];
            }
            ++i;
        }
        out.Words.push_back(std::move(word));
    }
    return out;
}
