#pragma once
// One skin held in compressed form: exactly the zlib stream of a skin stream,
// without the container header. The ".skn" container is
//
//   int32 version (accepted when at most 3, negative too; written as 3)
//   int32 N, the byte count of the zlib stream
//   N bytes of zlib stream (level 9)
//
// Reading a container, a refused version, a missing file, a header shorter
// than 8 bytes or a negative N leave the holder empty and are reported in the
// result and in a log line; they are no exception.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Skin/Engine/Data/SkinStreamBuffer.h"

namespace corvane {

class TMappedFile;

// The decompressed skin stream may not grow beyond this (a zlib bomb).
constexpr std::size_t kMaxSkinStreamBytes = std::size_t{64} << 20;

enum class TskSkinStatus {
    Loaded,           // the holder holds a skin
    NoSkin,           // the container holds no bytes (N = 0)
    VersionRefused,   // container version above 3
    CannotOpen,       // the file could not be opened or read
    TooShort,         // shorter than its 8-byte header, or N negative
    Truncated,        // N larger than the bytes that follow
    SectionsMissing,  // builder: the ini lacks one of the five sections
    BadPicture,       // builder: a picture file missing or not a valid BMP
    BadIni,           // builder: a list count out of range
};

struct TskSkinResult {
    TskSkinStatus Status = TskSkinStatus::Loaded;
    std::string Message;
    bool Ok() const { return Status == TskSkinStatus::Loaded; }
};

using TskSkinLog = std::function<void(const std::string&)>;

class TskCompressedStoredSkin {
public:
    TskCompressedStoredSkin();

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string value) { fileName_ = std::move(value); }
    const std::string& CompressedFileName() const { return compressedFileName_; }
    void SetCompressedFileName(std::string value) { compressedFileName_ = std::move(value); }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }

    // The zlib stream; valid until the holder changes.
    std::span<const std::uint8_t> CompressedStream() const;
    bool IsEmpty() const { return CompressedStream().empty(); }

    // Where failures that are not errors to the caller are logged (stderr by default).
    void SetLog(TskSkinLog log) { log_ = std::move(log); }

    // Reads a ".skn" file (path in UTF-8; "\" separators and letter case of the
    // system's paths are accepted). A file that can be mapped is read in
    // place: the holder keeps the mapping, not a copy of its bytes, so the
    // file must not be rewritten in place while the holder holds it (a new
    // file renamed over it is fine).
    TskSkinResult LoadFromCompressedFile(std::string_view fileName);
    // Reads a container from the start of `bytes`.
    TskSkinResult LoadFromSknStream(std::span<const std::uint8_t> bytes);
    // The container: version 3, the byte count, the zlib stream.
    std::vector<std::uint8_t> SaveToSknStream() const;

    // Inflates the zlib stream and appends the skin stream to `dest`. Stops at
    // the end of the zlib stream. Throws EskSkinError("compression error") on
    // a corrupt or truncated stream or one that inflates beyond kMaxSkinStreamBytes.
    void DecompressToStream(std::vector<std::uint8_t>& dest) const;
    // The same skin stream in room of its own, which no byte is written to
    // twice; empty for an empty holder. Throws as DecompressToStream does.
    TskSkinStreamBuffer Inflate() const;

    // Builds the holder from an uncompressed skin folder: the ini file and the
    // BMP files it names (relative to its folder). An ini without the five
    // sections leaves the holder as it was; any other failure leaves it empty.
    TskSkinResult LoadFromSkinFile(std::string_view iniFileName);

    // The form-file property "CompressedData": the zlib stream's bytes as they are.
    void ReadCompressedData(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> WriteCompressedData() const;

    // Replaces the holder by the compressed form of a skin stream.
    void SetSkinStream(std::span<const std::uint8_t> skinStream);

private:
    TskSkinResult Report(TskSkinStatus status, const std::string& message) const;
    // Checks the container at the start of `bytes`; when it holds a skin,
    // `length` is the byte count of its zlib stream after the header.
    TskSkinResult CheckContainer(std::span<const std::uint8_t> bytes, std::size_t& length) const;

    void Clear();

    std::string fileName_;
    std::string compressedFileName_;
    // The zlib stream: either bytes of the holder's own or a part of a
    // mapped ".skn" file (shared by copies of the holder; never written).
    std::vector<std::uint8_t> compressed_;
    std::shared_ptr<const TMappedFile> mapped_;
    std::span<const std::uint8_t> mappedStream_;
    std::string description_;
    TskSkinLog log_;
};

// Reads a whole file; false when it cannot be opened or read.
bool ReadSkinFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace corvane
