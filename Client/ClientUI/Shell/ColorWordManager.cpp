/*
 * Reads the colour words from a GBK catalogue into a keyed list, once per manager. Each item's
 * fields are cut to their byte limits, and picture paths in its html are redirected to the
 * catalogue's folder on the way.
 */
#include "Client/ClientUI/Shell/ColorWordManager.h"

#include "Client/ClientUI/Shell/CatalogueXml.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"

namespace {

// Searches lowered copies but copies from the original, so the untouched parts keep their case;
// this needs lowering to preserve length. An empty search text is not allowed, as the position
// would never advance.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view what, std::string_view with) {
    const std::string lower = corvane::AsciiLower(text);
    const std::string lowerWhat = corvane::AsciiLower(what);
    std::string out;
    std::size_t pos = 0;
    for (std::size_t found = lower.find(lowerWhat); found != std::string::npos;
         found = lower.find(lowerWhat, pos)) {
        out.append(text.substr(pos, found - pos));
        out.append(with);
        pos = found + what.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

void TColorWordManager::LoadFromFolder(const std::string& folder) {
    if (loaded_)
        return;
    const std::string platformFolder = corvane::WithTrailingSlash(corvane::ToPlatformPath(folder));
    pugi::xml_document document;
    if (LoadCatalogueXml(document, platformFolder + "word.xml", TXmlEncoding::Gbk)) {
        for (pugi::xml_node item : document.document_element().children("item")) {
            TColorWordInfo info;
            info.Index = FitField(ChildValue(item, "index"), 2);
            info.Name = FitField(ChildValue(item, "Name"), 10);
            // The folder is inserted before the cut, so a long path uses up part of the html's
            // 2999 bytes.
            info.Html = FitField(ReplaceIgnoringCase(ChildValue(item, "html"), "images/", platformFolder),
                                 HtmlCapacity);
            std::string key = info.Index;
            words_.Add(std::move(key), std::move(info));
        }
    }
    loaded_ = true;
}
