#pragma once
// One request line of the room probe's input, split into words. Words are
// separated by spaces or tabs. A double quote starts a quoted stretch that
// ends at the next unescaped double quote; inside it spaces belong to the
// word and a backslash escapes the next character (\" \\ \n \r \t). Quoted
// and plain stretches written together make one word, so Name="a b" is the
// word Name=a b and "" is an empty word. This is the quoting the probe's
// output uses for texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TRequestWords {
    std::vector<std::string> Words;
    std::string Error;  // why the line could not be split; empty when it could
};

TRequestWords SplitRequestLine(std::string_view line);
