/*
 * Keeps one skin as a zlib stream and moves it between files, containers and memory. The stream
 * comes from a container, from raw stream bytes, or from an ini and its BMP files packed with
 * zlib. It lies either in the holder's own buffer or in a mapped file; CompressedStream hides
 * which, and saving and inflating go through it. Container and file failures come back as a result
 * and a log line, while compression failures throw EskSkinError.
 */
#include "Skin/Engine/Data/CompressedStoredSkin.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/MappedFile.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"
#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinStream.h"
#include "Skin/Engine/Data/SkinTypes.h"
#include "Skin/Engine/Data/SkinValueCodec.h"

namespace corvane {
namespace {

constexpr std::int32_t kContainerVersion = 3;
constexpr std::size_t kContainerHeaderBytes = 8;  // version and byte count
// The first room for an inflated stream: compressed size times the ratio,
// and never less than the bytes.
constexpr std::size_t kFirstGuessRatio = 16;
constexpr std::size_t kFirstGuessBytes = std::size_t{64} << 10;
// Lets a unique_ptr own the C handle, so the throwing paths of Inflate free it too.
struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data) {
    // compressBound gives the worst-case size, so the output always has room. compress2 then
    // overwrites `size` with the bytes really written, and the buffer is cut to that.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9) != Z_OK)
        throw EskSkinError("compression error");
    out.resize(size);
    return out;
}

// Keeps the slash so that a file name can be appended directly: "a/b/skin.ini" gives "a/b/". A
// path without a slash gives an empty folder, which leaves picture names relative to the current
// directory.
std::string ParentFolder(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// A picture file of the skin folder, named in the ini (UTF-8, maybe with "\").
bool LoadPictureFile(const std::string& folder, const std::string& name, TPixelImage& picture,
                     std::string& error) {
    // Only the name needs its separators converted; the folder was cut from a path that has
    // already been resolved.
    std::string path = FindExistingPath(folder + ToPlatformPath(name));
    std::vector<std::uint8_t> bytes;
    if (!ReadSkinFileBytes(path, bytes)) {
        error = "cannot open picture \"" + path + "\"";
        return false;
    }
    ByteReader in(bytes);
    if (!DecodeBmp(in, picture, error)) {
        error = "\"" + path + "\": " + error;
        return false;
    }
    return true;
}

}  // namespace

bool ReadSkinFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
    // Opening at the end makes tellg return the file's size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    // One read of the whole file: its size first, then its bytes.
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0))
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    // If the file shrank after its size was taken, the unread tail is dropped. Such a short read
    // still counts as success, as does an empty file; only a stream gone bad returns false.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return !file.bad();
}

TskCompressedStoredSkin::TskCompressedStoredSkin()
    : log_([](const std::string& line) { std::cerr << "skin: " << line << "\n"; }) {}

// Failures pass through here so that the log and the caller get the same text. An empty log
// function silences the logging but not the result.
TskSkinResult TskCompressedStoredSkin::Report(TskSkinStatus status, const std::string& message) const {
    if (status != TskSkinStatus::Loaded && log_)
        log_(message);
    return TskSkinResult{status, message};
}

TskSkinResult TskCompressedStoredSkin::LoadFromCompressedFile(std::string_view fileName) {
    Clear();
    std::string path = FindExistingPath(ToPlatformPath(fileName));
    // The stream is read where the file lies: a copy would cost the program
    // memory of its own for bytes the system holds already. A file that
    // cannot be mapped (empty, not a plain file) is read as it always was,
    // with the same results.
    std::shared_ptr<const TMappedFile> mapped = TMappedFile::Open(path);
    std::vector<std::uint8_t> bytes;
    if (!mapped && !ReadSkinFileBytes(path, bytes))
        return Report(TskSkinStatus::CannotOpen, "cannot open skin file \"" + path + "\"");
    const std::span<const std::uint8_t> file =
        mapped ? std::span<const std::uint8_t>(mapped->Data(), mapped->Size())
               : std::span<const std::uint8_t>(bytes);
    std::size_t length = 0;
    TskSkinResult result = CheckContainer(file, length);
    if (!result.Ok()) {
        // CheckContainer has logged its message by now, so the path is added to the returned
        // result alone.
        result.Message = "\"" + path + "\": " + result.Message;
        return result;
    }
    if (mapped) {
        // The span points into the mapping and skips the header and whatever follows the stream.
        // It stays valid because mapped_ keeps the mapping alive.
        mappedStream_ = file.subspan(kContainerHeaderBytes, length);
        mapped_ = std::move(mapped);
        return result;
    }
    // The file's own buffer becomes the holder's: the stream moves to its front.
    bytes.erase(bytes.begin(), bytes.begin() + kContainerHeaderBytes);
    // With the header gone, `length` counts from the front, and bytes after the stream fall away.
    bytes.resize(length);
    compressed_ = std::move(bytes);
    return result;
}

std::span<const std::uint8_t> TskCompressedStoredSkin::CompressedStream() const {
    // The mapping decides. The loaders call Clear before they store a stream, so a mapping and own
    // bytes are never held together.
    return mapped_ ? mappedStream_ : std::span<const std::uint8_t>(compressed_);
}

std::vector<std::uint8_t> TskCompressedStoredSkin::WriteCompressedData() const {
    const std::span<const std::uint8_t> stream = CompressedStream();
    return {stream.begin(), stream.end()};
}

void TskCompressedStoredSkin::Clear() {
    compressed_.clear();
    mapped_.reset();
    // The view must go with the mapping, or it would point at released memory. Names, description
    // and log are kept.
    mappedStream_ = {};
}

TskSkinResult TskCompressedStoredSkin::LoadFromSknStream(std::span<const std::uint8_t> bytes) {
    Clear();
    std::size_t length = 0;
    TskSkinResult result = CheckContainer(bytes, length);
    if (result.Ok())
        compressed_.assign(bytes.begin() + kContainerHeaderBytes,
                           bytes.begin() + kContainerHeaderBytes + length);
    return result;
}

// `length` is written only on success. With 20 bytes of input, a count of 12 fits exactly behind
// the 8-byte header, while 13 is reported as truncated.
TskSkinResult TskCompressedStoredSkin::CheckContainer(std::span<const std::uint8_t> bytes,
                                                      std::size_t& length) const {
    ByteReader in(bytes);
    if (!in.Has(kContainerHeaderBytes))
        return Report(TskSkinStatus::TooShort, "skin container shorter than its header");
    std::int32_t version = in.I32();
    if (version > kContainerVersion)
        return Report(TskSkinStatus::VersionRefused,
                      "skin container version " + std::to_string(version) + " is not supported");
    std::int32_t stored = in.I32();
    // Tested before the cast to size_t below, which would turn a negative count into a huge one.
    if (stored < 0)
        return Report(TskSkinStatus::TooShort, "skin container with negative length");
    if (stored == 0)
        return Report(TskSkinStatus::NoSkin, "skin container holds no skin");
    if (!in.Has(static_cast<std::size_t>(stored)))
        return Report(TskSkinStatus::Truncated, "Stream read error: skin container shorter than its length");
    length = static_cast<std::size_t>(stored);
    return TskSkinResult{};
}

// An empty holder gives a bare 8-byte header with count 0, which loads back as NoSkin.
std::vector<std::uint8_t> TskCompressedStoredSkin::SaveToSknStream() const {
    const std::span<const std::uint8_t> stream = CompressedStream();
    ByteWriter out;
    out.I32(kContainerVersion).I32(static_cast<std::int32_t>(stream.size())).Bytes(stream);
    return out.Take();
}

void TskCompressedStoredSkin::DecompressToStream(std::vector<std::uint8_t>& dest) const {
    // Inflating finishes before `dest` is touched, so a throw leaves it unchanged.
    const TskSkinStreamBuffer stream = Inflate();
    dest.insert(dest.end(), stream.Bytes().begin(), stream.Bytes().end());
}

TskSkinStreamBuffer TskCompressedStoredSkin::Inflate() const {
    const std::span<const std::uint8_t> compressed = CompressedStream();
    // Zero bytes are no valid zlib stream and would end in an exception below; an empty holder is
    // not an error.
    if (compressed.empty())
        return {};
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(libdeflate_alloc_decompressor());
    if (!inflater)
        throw EskSkinError("compression error");
    // Inflated in one pass with its checksum, into room that holds most
    // skins whole (their pictures pack about tenfold) and costs nothing
    // where it is not written; a stream that does not fit is inflated again
    // into twice the room. One byte over the limit tells a stream that is
    // too large.
    constexpr std::size_t kLimit = kMaxSkinStreamBytes + 1;
    // 1,000 compressed bytes would ask for 16,000 and get the 64 KiB minimum; 100,000 ask for
    // 1,600,000; 5 MiB would ask for 80 MiB and are held to kLimit.
    std::size_t room = std::min(kLimit, std::max(compressed.size() * kFirstGuessRatio, kFirstGuessBytes));
    for (;;) {
        room = TskSkinStreamBuffer::RoomFor(room);
        TskSkinStreamBuffer dest(room);
        std::size_t read = 0;
        std::size_t produced = 0;
        // The output is capped at kLimit whatever RoomFor returns. `produced` must be passed,
        // since without it libdeflate accepts only output that fills the room exactly.
        const libdeflate_result rc =
            libdeflate_zlib_decompress_ex(inflater.get(), compressed.data(), compressed.size(), dest.Data(),
                                          std::min(room, kLimit), &read, &produced);
        if (rc == LIBDEFLATE_SUCCESS && produced <= kMaxSkinStreamBytes) {
            dest.SetSize(produced);
            dest.Fit();
            return dest;
        }
        // Doubling stops at kLimit: 40 MiB is followed by 64 MiB plus one byte, not 80 MiB.
        // Failing there means the stream is too large, so the loop ends.
        if (rc == LIBDEFLATE_INSUFFICIENT_SPACE && room < kLimit) {
            room = std::min(kLimit, room * 2);
            continue;
        }
        if (rc == LIBDEFLATE_SUCCESS || rc == LIBDEFLATE_INSUFFICIENT_SPACE)
            throw EskSkinError("compression error: skin stream larger than " +
                               std::to_string(kMaxSkinStreamBytes) + " bytes");
        throw EskSkinError("compression error");
    }
}

void TskCompressedStoredSkin::ReadCompressedData(std::span<const std::uint8_t> bytes) {
    // Copied before Clear because `bytes` may be a view of this holder's own stream.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    Clear();
    compressed_ = std::move(copy);
}

void TskCompressedStoredSkin::SetSkinStream(std::span<const std::uint8_t> skinStream) {
    // Compressed before Clear, so a compression error leaves the old skin in place.
    std::vector<std::uint8_t> stream = Compress(skinStream);
    Clear();
    compressed_ = std::move(stream);
}

TskSkinResult TskCompressedStoredSkin::LoadFromSkinFile(std::string_view iniFileName) {
    std::string path = FindExistingPath(ToPlatformPath(iniFileName));
    std::vector<std::uint8_t> raw;
    if (!ReadSkinFileBytes(path, raw))
        return Report(TskSkinStatus::CannotOpen, "cannot open skin ini \"" + path + "\"");
    // A view into `raw`, used again at the end for the ini text, so `raw` must stay unchanged
    // until then.
    std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
    TskSkinIni ini = TskSkinIni::FromGbk(text);
    if (!CheckSkinIniSections(ini))
        return Report(
            TskSkinStatus::SectionsMissing,
            "\"" + path +
                "\" lacks one of the sections VERSION, PICTURES, FORMINFO, SKINOBJECTS, SKINCONTROLS");
    std::string folder = ParentFolder(path);
    // Comes after the section check so that a refused ini does not cost the holder its present
    // skin.
    Clear();

    TskSkinStream stream;
    std::string error;
    // Runs parallel to `keys`: the same index must mean the same picture in both.
    TPixelImage* frame[] = {&stream.Picture, &stream.InActivePicture, &stream.Mask};
    const char* keys[] = {"picture", "inactivepicture", "mask"};
    for (int i = 0; i < 3; ++i) {
        std::string name = ini.ReadString("PICTURES", keys[i], "");
        // A key that is absent or empty leaves its picture as constructed; a named file that fails
        // to load ends the build.
        if (!name.empty() && !LoadPictureFile(folder, name, *frame[i], error))
            return Report(TskSkinStatus::BadPicture, error);
    }
    std::vector<std::string> names;
    try {
        ReadStrings(ini, "PICTURES", "activepictures", names);
    } catch (const EskSkinError& e) {
        return Report(TskSkinStatus::BadIni, "\"" + path + "\": " + e.what());
    }
    for (const std::string& name : names) {
        // The picture is decoded straight into its slot, in list order. A failure drops the whole
        // local stream, so no partial skin reaches the holder.
        stream.ActivePictures.emplace_back();
        if (!LoadPictureFile(folder, name, stream.ActivePictures.back(), error))
            return Report(TskSkinStatus::BadPicture, error);
    }
    // The text is stored in the file's own bytes, not as converted for `ini`. Each line, the last
    // included, is ended with CR LF.
    for (std::string_view line : SplitSkinLines(text)) {
        stream.IniText.append(line);
        stream.IniText += "\r\n";
    }
    // A compression failure here is thrown to the caller, not turned into a status.
    SetSkinStream(WriteSkinStream(stream));
    return TskSkinResult{};
}

}  // namespace corvane
