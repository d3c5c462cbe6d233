/*
 * Converts between a skin's ini-and-pictures form and its compressed container, and checks
 * containers. RunSknTool picks the command; Build loads from the ini and writes the container
 * bytes, while Unpack and Check both start with LoadContainer. Unpack then decodes the stream,
 * writes the ini text and passes each picture to one Unpacker, which settles its file name.
 * Helpers print their own message and return false, so the commands only turn that into exit code
 * 1.
 */
#include "tools/skntool/SknTool.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>

#include "Platform/Base/Paths.h"
#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinCheck.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinStream.h"
#include "Skin/Engine/Data/SkinTypes.h"
#include "Skin/Engine/Data/SkinValueCodec.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: skntool build <skin.ini> <out.skn>\n"
    "       skntool unpack <in.skn> <dir>\n"
    "       skntool check <in.skn>\n";
constexpr const char* kIniName = "skin.ini";

// A failed open needs no check of its own: writing to such a stream does nothing and the final
// test gives false.
bool WriteFile(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

// A picture name of the ini as a path below the unpack folder; empty when it
// is empty, absolute or climbs out of the folder.
std::string SafeRelativeName(const std::string& name) {
    // The checks below run on the converted path, the same string that is returned, not on the raw
    // ini text.
    std::string path = ToPlatformPath(name);
    if (path.empty() || path.front() == '/')
        return {};
    // Refuses ".." as a whole path part: "a/../b.bmp" is rejected even though it stays inside the
    // folder, while "a..b.bmp" passes.
    for (const auto& part : fs::path(path)) {
        if (part == "..")
            return {};
    }
    return path;
}

bool LoadContainer(const std::string& file, TskCompressedStoredSkin& skin, std::ostream& err) {
    skin.SetLog(nullptr);
    TskSkinResult result = skin.LoadFromCompressedFile(file);
    if (!result.Ok()) {
        err << "skntool: " << result.Message << "\n";
        return false;
    }
    return true;
}

int Build(const std::string& ini, const std::string& out, std::ostream& cout, std::ostream& err) {
    TskCompressedStoredSkin skin;
    skin.SetLog(nullptr);
    TskSkinResult result = skin.LoadFromSkinFile(ini);
    if (!result.Ok()) {
        err << "skntool: " << result.Message << "\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes = skin.SaveToSknStream();
    if (!WriteFile(out, bytes.data(), bytes.size())) {
        err << "skntool: cannot write \"" << out << "\"\n";
        return 1;
    }
    cout << "built " << out << " (" << bytes.size() << " bytes)\n";
    return 0;
}

// One instance must serve a whole unpack, because used_ is what keeps two pictures with the same
// ini name from sharing a file.
class Unpacker {
public:
    Unpacker(fs::path dir, std::ostream& err) : dir_(std::move(dir)), err_(err) {}

    bool Write(const std::string& iniName, const std::string& fallback, const TPixelImage& picture) {
        std::string name = SafeRelativeName(iniName);
        // An unusable or repeated name is no failure: the picture goes to the fallback name. Only
        // a non-empty name gets a message, as a missing one is ordinary.
        if (name.empty() || used_.count(name)) {
            if (!iniName.empty())
                err_ << "skntool: picture name \"" << iniName << "\" not usable, written as " << fallback
                     << "\n";
            name = fallback;
        }
        used_.insert(name);
        fs::path path = dir_ / name;
        // The error code keeps this call from throwing on a file system error; a folder that could
        // not be made shows up as a failed write below.
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::vector<std::uint8_t> bmp = EncodeBmp(picture);
        if (!WriteFile(path, bmp.data(), bmp.size())) {
            err_ << "skntool: cannot write \"" << path.string() << "\"\n";
            return false;
        }
        return true;
    }

private:
    fs::path dir_;
    std::ostream& err_;
    // Starts with the ini's name, since Unpack writes that file first and a picture called
    // "skin.ini" would overwrite it.
    std::set<std::string> used_{kIniName};
};

int Unpack(const std::string& in, const std::string& dir, std::ostream& cout, std::ostream& err) {
    TskCompressedStoredSkin skin;
    if (!LoadContainer(in, skin, err))
        return 1;
    TskSkinStream stream;
    std::vector<std::string> names;
    TskSkinIni ini;
    try {
        std::vector<std::uint8_t> bytes;
        skin.DecompressToStream(bytes);
        if (!ReadSkinStream(bytes, stream)) {
            err << "skntool: skin stream version " << stream.Version << " is not supported\n";
            return 1;
        }
        // The parsed copy serves only to look up picture names; the file written below gets the
        // stored bytes unconverted.
        ini = TskSkinIni::FromGbk(stream.IniText);
        ReadStrings(ini, "PICTURES", "activepictures", names);
    } catch (const EskSkinError& e) {
        err << "skntool: " << e.what() << "\n";
        return 1;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!WriteFile(fs::path(dir) / kIniName, stream.IniText.data(), stream.IniText.size())) {
        err << "skntool: cannot write into \"" << dir << "\"\n";
        return 1;
    }
    Unpacker unpacker(dir, err);
    const TPixelImage* frame[] = {&stream.Picture, &stream.InActivePicture, &stream.Mask};
    const char* keys[] = {"picture", "inactivepicture", "mask"};
    bool ok = true;
    // Empty frame pictures are skipped. `&=` still calls Write after an earlier failure, so one
    // bad file does not stop the rest.
    for (int i = 0; i < 3; ++i) {
        if (!frame[i]->Empty())
            ok &= unpacker.Write(ini.ReadString("PICTURES", keys[i], ""), std::string(keys[i]) + ".bmp",
                                 *frame[i]);
    }
    // Names pair with pictures by position. With two names and three pictures, the third gets an
    // empty name and becomes "activepicture2.bmp".
    for (std::size_t i = 0; i < stream.ActivePictures.size(); ++i) {
        std::string name = i < names.size() ? names[i] : std::string();
        ok &= unpacker.Write(name, "activepicture" + std::to_string(i) + ".bmp", stream.ActivePictures[i]);
    }
    // Files already written stay in the folder when another one failed.
    if (!ok)
        return 1;
    cout << "unpacked " << stream.ActivePictures.size() << " numbered pictures into " << dir << "\n";
    return 0;
}

int Check(const std::string& in, std::ostream& cout, std::ostream& err) {
    TskCompressedStoredSkin skin;
    if (!LoadContainer(in, skin, err))
        return 1;
    std::vector<std::string> problems = CheckCompressedSkin(skin);
    for (const std::string& p : problems)
        err << "skntool: " << in << ": " << p << "\n";
    if (!problems.empty())
        return 1;
    cout << in << ": ok\n";
    return 0;
}

}  // namespace

// The argument count must match exactly. Exit code 2 means wrong usage, 1 a command that failed.
int RunSknTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 3 && args[0] == "build")
        return Build(args[1], args[2], out, err);
    if (args.size() == 3 && args[0] == "unpack")
        return Unpack(args[1], args[2], out, err);
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1], out, err);
    err << kUsage;
    return 2;
}

}  // namespace corvane
