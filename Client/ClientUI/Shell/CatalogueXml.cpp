/*
 * Loads an XML catalogue into a pugixml document and turns its nodes into field values.
 * LoadCatalogueXml brings the bytes to UTF-8 and parses them; callers then walk the nodes and pass
 * them through ChildValue, FitField and NumberOrZero, which answer missing or malformed data with
 * an empty text or 0.
 */
#include "Client/ClientUI/Shell/CatalogueXml.h"

#include <charconv>

#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"

bool LoadCatalogueXml(pugi::xml_document& document, const std::string& path, TXmlEncoding encoding) {
    document.reset();
    std::optional<std::string> bytes = corvane::ReadWholeFile(corvane::FindExistingPath(path));
    if (!bytes)
        return false;
    const std::string text = encoding == TXmlEncoding::Gbk ? corvane::GbkToUtf8(*bytes) : *bytes;
    // The text is UTF-8 now, whatever the declaration says.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // pugixml can leave a partial tree after a parse error; resetting keeps callers from
        // reading half a catalogue.
        document.reset();
        return false;
    }
    return true;
}

std::string ChildValue(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node element = node.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element || std::string_view(element.name()) != name)
            continue;
        for (pugi::xml_node text = element.first_child(); text; text = text.next_sibling()) {
            if (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata)
                return std::string(corvane::TrimControls(text.value()));
        }
        // The first element of that name decides: if it has no text, later ones of the same name
        // are not tried.
        return {};
    }
    return {};
}

std::string FitField(std::string_view text, std::size_t capacity) {
    return corvane::TruncateToGbkBudget(text, capacity);
}

long long NumberOrZero(std::string_view text) {
    text = corvane::TrimControls(text);
    // from_chars accepts no leading plus. With it removed "+12" gives 12, while "12a" gives 0
    // because the whole text must be consumed.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
