#pragma once
// One audio codec driver with the formats it offers. Drivers are described by
// records (what the sound system reports of each); the program's list offers
// what the media engine has: PCM and Opus.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corvane::media {

enum class TdeCodecSupport { Codec, Converter, Filter, Hardware, Asynchronous, Local, Disabled };

// The driver's support flags as the platform numbers them.
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_CODEC = 0x1;
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_CONVERTER = 0x2;
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_FILTER = 0x4;
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_HARDWARE = 0x8;
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_ASYNC = 0x10;
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_LOCAL = 0x40000000;
inline constexpr std::uint32_t ACMDRIVERDETAILS_SUPPORTF_DISABLED = 0x80000000;

struct TCodecDriverInfo {
    std::uint32_t DriverId = 0;
    std::string ShortName;
    std::string LongName;
    std::string Copyright;
    std::string Licensing;
    std::string Features;
    std::uint32_t SupportFlags = 0;
    std::uint32_t Priority = 0;
    std::uint32_t MaxFormatSize = 18;
    // Each format as the driver reports it: a name and its WAVEFORMATEX bytes.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Formats;
    // Non-zero: reading the driver's details fails with this code.
    std::uint32_t DetailsResult = 0;
};

class TdeCodec {
public:
    // Throws EACMCodecError when a step of reading the driver fails.
    explicit TdeCodec(const TCodecDriverInfo& driver);

    std::uint32_t DriverId() const { return driverId_; }
    std::uint32_t Priority() const { return priority_; }
    const std::set<TdeCodecSupport>& Support() const { return support_; }
    const std::string& ShortName() const { return shortName_; }
    const std::string& LongName() const { return longName_; }
    const std::string& Copyright() const { return copyright_; }
    const std::string& Licensing() const { return licensing_; }
    const std::string& Features() const { return features_; }
    // At least 18.
    std::uint32_t MaxFormatSize() const { return maxFormatSize_; }
    // Name -> the format in a block of MaxFormatSize bytes.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& Formats() const { return formats_; }

private:
    void AddFormat(const std::string& name, const std::vector<std::uint8_t>& format);

    std::uint32_t driverId_;
    std::uint32_t priority_;
    std::set<TdeCodecSupport> support_;
    std::string shortName_, longName_, copyright_, licensing_, features_;
    std::uint32_t maxFormatSize_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> formats_;
};

// The codecs of the drivers given (built-in ones by default), built on first
// use; a driver that fails while being read is left out.
class TdeCodecList {
public:
    explicit TdeCodecList(std::vector<TCodecDriverInfo> drivers);
    int Count();
    const TdeCodec* Item(int i);
    void Rebuild();

private:
    std::vector<TCodecDriverInfo> drivers_;
    std::vector<TdeCodec> codecs_;
    bool built_ = false;
};

// The drivers of the media engine's codecs: PCM and Opus.
std::vector<TCodecDriverInfo> BuiltInCodecDrivers();
// The program's codec list.
TdeCodecList& CodecList();

}  // namespace corvane::media
