/*
 * Keeps a font text in memory and its ini file entry in step, writing when the text changes.
 */
#include "Client/ClientUI/Chat/UserFontStore.h"

#include <filesystem>
#include <system_error>

#include "Platform/Base/IniFile.h"
#include "Platform/Base/Paths.h"

bool StoreUserFont(std::string& entry, const std::string& key, const std::string& text,
                   const std::string& configFile) {
    if (text == entry)
        return false;
    entry = text;
    if (configFile.empty())
        return true;
    const std::string path = corvane::ToPlatformPath(configFile);
    std::error_code error;
    // With the error code a failed folder creation does not throw, and the write is still tried.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    corvane::TIniFile(path).WriteString("Font", key, text);
    return true;
}
