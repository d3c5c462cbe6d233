#pragma once
// What a drag-and-drop brought to a browser control: each format the source
// offered with its bytes, in the source's order. Text comes first as
// "text/plain" in UTF-8 whenever the source offered any text.

#include <string>
#include <vector>

namespace corvane {

struct TDropFormat {
    std::string Format;  // a MIME type: "text/plain", "text/html", "image/png", ...
    std::string Data;
};

using TDropData = std::vector<TDropFormat>;

}  // namespace corvane
