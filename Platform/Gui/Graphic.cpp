/*
 * Supplies the parts of a picture shared by every kind: reading a whole file and passing its bytes
 * to the derived LoadFromBytes, and a transparency flag that raises OnChange only when it flips.
 */
#include "Platform/Gui/Graphic.h"

#include <fstream>
#include <iterator>

namespace corvane {

bool TGraphic::LoadFromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    // An unreadable file and an empty one both give no bytes, so neither reaches LoadFromBytes.
    return !bytes.empty() && LoadFromBytes(bytes);
}

void TGraphic::SetTransparent(bool value) {
    if (value == transparent_)
        return;
    transparent_ = value;
    Changed();
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace corvane
