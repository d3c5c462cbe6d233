// The program's XML catalogues from any bytes: the first byte picks the
// file (gift.xml, word.xml or faceconfig.xml), the rest is its text. No
// crash however malformed; every gift has its picture path, and the names,
// units and colour-word markup stay inside the fields the program keeps.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/Shell/GiftFile.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"

namespace {

// A folder of this process for the catalogue under test.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/fuzz-catalogue-XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        return pattern + "/";
    }();
    static const bool cleanup = [] {
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return true;
    }();
    (void)cleanup;
    return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {
            WriteFile(Folder() + "gift.xml", text);
            const TGiftFile file = ReadGiftFile(Folder() + "gift.xml");
            FUZZ_CHECK(file.PicturePaths.size() == static_cast<std::size_t>(file.Gifts.Count()));
            for (const auto& [key, gift] : file.Gifts) {
                FUZZ_CHECK(corvane::Utf8ToGbk(gift.Name).size() <= TGiftInfo::NameCapacity);
                FUZZ_CHECK(corvane::Utf8ToGbk(gift.Unit).size() <= TGiftInfo::UnitCapacity);
            }
            break;
        }
        case 1: {
            WriteFile(Folder() + "word.xml", text);
            TColorWordManager words;
            words.LoadFromFolder(Folder());
            FUZZ_CHECK(words.Loaded());
            for (const auto& [key, word] : words.Words()) {
                FUZZ_CHECK(corvane::Utf8ToGbk(word.Index).size() <= 2);
                FUZZ_CHECK(corvane::Utf8ToGbk(word.Name).size() <= 10);
                FUZZ_CHECK(corvane::Utf8ToGbk(word.Html).size() <= TColorWordManager::HtmlCapacity);
            }
            break;
        }
        default: {
            WriteFile(Folder() + "faceconfig.xml", text);
            TEmotionManager emotions;
            emotions.LoadFromFolder(Folder());
            FUZZ_CHECK(emotions.Loaded());
            break;
        }
    }
    return 0;
}
