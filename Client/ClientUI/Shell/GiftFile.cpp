/*
 * Reads one gift catalogue into a flat list of records and a parallel list of picture paths.
 * ReadGiftFile loads the XML, walks the elements below the root and then theirs, turns each inner
 * one into a record with GiftFrom, and looks for its picture in the catalogue's own folder.
 * Pictures are only checked for existence here, not opened.
 */
#include "Client/ClientUI/Shell/GiftFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Client/ClientUI/Shell/CatalogueXml.h"
#include "Platform/Base/Paths.h"

namespace {

TGiftInfo GiftFrom(const pugi::xml_node& gift, const pugi::xml_node& category) {
    TGiftInfo info;
    info.Id = static_cast<std::uint16_t>(NumberOrZero(gift.attribute("id").value()));
    info.CategoryId = static_cast<std::uint16_t>(NumberOrZero(category.attribute("id").value()));
    info.Unit = FitField(gift.attribute("unit").value(), TGiftInfo::UnitCapacity);
    info.Type = static_cast<std::int16_t>(NumberOrZero(gift.attribute("type").value()));
    info.Name = FitField(gift.attribute("name").value(), TGiftInfo::NameCapacity);
    info.Value = static_cast<std::int32_t>(NumberOrZero(gift.attribute("value").value()));
    // Only the exact text "1" counts; "true" or a missing attribute leaves the flag off.
    info.Simple = std::string_view(gift.attribute("simple").value()) == "1";
    return info;
}

}  // namespace

std::string GiftPictureName(std::uint16_t id) {
    char name[16];
    // The width is a minimum, so longer ids are not cut: 65535 gives "65535.bmp", ten bytes with
    // the terminator, which fits.
    std::snprintf(name, sizeof name, "%3d.bmp", static_cast<int>(id));
    return name;
}

TGiftFile ReadGiftFile(const std::string& path) {
    TGiftFile file;
    pugi::xml_document document;
    if (!LoadCatalogueXml(document, path, TXmlEncoding::Utf8))
        return file;
    const std::string found = corvane::FindExistingPath(corvane::ToPlatformPath(path));
    std::string folder = std::filesystem::path(found).parent_path().string();
    // A bare file name has an empty parent path, so the current directory stands in for it.
    if (folder.empty())
        folder.assign(1, '.');  // not `= "."`: GCC 12 at -O3 warns falsely on it
    for (pugi::xml_node category : document.document_element().children()) {
        if (category.type() != pugi::node_element)
            continue;
        for (pugi::xml_node gift : category.children()) {
            if (gift.type() != pugi::node_element)
                continue;
            TGiftInfo info = GiftFrom(gift, category);
            std::string picture =
                corvane::FindExistingPath(corvane::WithTrailingSlash(folder) + GiftPictureName(info.Id));
            std::error_code error;
            // Pushed for gifts without a picture too: the two lists are matched by position, and a
            // skipped entry would shift every later picture to the wrong gift.
            file.PicturePaths.push_back(std::filesystem::is_regular_file(picture, error) ? picture
                                                                                         : std::string());
            // The key is the id as written in the file, so a look-up of "7" does not find a gift
            // listed as "007".
            file.Gifts.Add(gift.attribute("id").value(), std::move(info));
        }
    }
    return file;
}
