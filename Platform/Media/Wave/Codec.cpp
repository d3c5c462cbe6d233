/*
 * Turns driver records into codec objects with bounded texts, a set of support flags and formats
 * in blocks of equal size. TdeCodecList holds the records and builds the codecs from them when
 * Count or Item first needs them. The built-in records for PCM and Opus are generated in code and
 * feed the program-wide list that CodecList returns.
 */
#include "Platform/Media/Wave/Codec.h"

#include <algorithm>

#include "Platform/Media/Wave/AcmErrors.h"
#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {

TdeCodec::TdeCodec(const TCodecDriverInfo& driver)
    : driverId_(driver.DriverId),
      priority_(driver.Priority),
      shortName_(driver.ShortName.substr(0, 32)),
      longName_(driver.LongName.substr(0, 128)),
      copyright_(driver.Copyright.substr(0, 80)),
      licensing_(driver.Licensing.substr(0, 128)),
      features_(driver.Features.substr(0, 512)),
      maxFormatSize_(std::max<std::uint32_t>(driver.MaxFormatSize, TdeWaveFormat::kHeaderSize)) {
    // A non-zero result throws before any flags or formats are read, and Rebuild then leaves the
    // driver out.
    RaiseMMError<EACMCodecError>(driver.DetailsResult, "Error retrieving driver details.");
    const std::pair<std::uint32_t, TdeCodecSupport> flags[] = {
        {ACMDRIVERDETAILS_SUPPORTF_CODEC, TdeCodecSupport::Codec},
        {ACMDRIVERDETAILS_SUPPORTF_CONVERTER, TdeCodecSupport::Converter},
        {ACMDRIVERDETAILS_SUPPORTF_FILTER, TdeCodecSupport::Filter},
        {ACMDRIVERDETAILS_SUPPORTF_HARDWARE, TdeCodecSupport::Hardware},
        {ACMDRIVERDETAILS_SUPPORTF_ASYNC, TdeCodecSupport::Asynchronous},
        {ACMDRIVERDETAILS_SUPPORTF_LOCAL, TdeCodecSupport::Local},
        {ACMDRIVERDETAILS_SUPPORTF_DISABLED, TdeCodecSupport::Disabled},
    };
    for (const auto& [flag, support] : flags) {
        if ((driver.SupportFlags & flag) != 0) {
            support_.insert(support);
        }
    }
    for (const auto& [name, format] : driver.Formats) {
        AddFormat(name.substr(0, 128), format);
    }
}

void TdeCodec::AddFormat(const std::string& name, const std::vector<std::uint8_t>& format) {
    // The format's own extra size decides how much is copied, but never more
    // than the block holds.
    TdeWaveFormat holder;
    holder.AssignBytes(format);
    // The constructor raised maxFormatSize_ to at least the header size, so this cannot wrap. A
    // maximum of 50 leaves room for 32 extra bytes, and an extra size of 40 is cut to 32; a
    // maximum of 18 leaves none.
    const std::size_t room = maxFormatSize_ - TdeWaveFormat::kHeaderSize;
    holder.SetExtraSize(static_cast<std::uint16_t>(std::min<std::size_t>(holder.ExtraSize(), room)));
    // Zero filling pads formats shorter than the maximum.
    std::vector<std::uint8_t> block(maxFormatSize_, 0);
    const auto bytes = holder.Bytes();
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), block.size()), block.begin());
    formats_.emplace_back(name, std::move(block));
}

TdeCodecList::TdeCodecList(std::vector<TCodecDriverInfo> drivers) : drivers_(std::move(drivers)) {}

void TdeCodecList::Rebuild() {
    // Pointers obtained from Item are invalid after this.
    codecs_.clear();
    for (const TCodecDriverInfo& driver : drivers_) {
        try {
            codecs_.emplace_back(driver);
        } catch (const EACMError&) {
            // A driver that cannot be read is left out.
        }
    }
    // Set even when drivers were left out, so Count does not try them again; only another Rebuild
    // does.
    built_ = true;
}

int TdeCodecList::Count() {
    if (!built_) {
        Rebuild();
    }
    return static_cast<int>(codecs_.size());
}

const TdeCodec* TdeCodecList::Item(int i) {
    // Count builds the list if needed. The index runs over the codecs kept, so it can differ from
    // the driver's position when an earlier driver was left out.
    if (i < 0 || i >= Count()) {
        return nullptr;
    }
    return &codecs_[static_cast<std::size_t>(i)];
}

namespace {

std::string KiloHertz(std::uint32_t rate) {
    const std::uint32_t fraction = rate % 1000;
    std::string digits = std::to_string(fraction);
    // Leading zeros keep the decimals right: 11025 leaves 25, which becomes "025" and gives
    // "11.025 kHz", not "11.25 kHz". A remainder below 1000 has at most three digits, so the
    // subtraction cannot wrap.
    digits.insert(0, 3 - digits.size(), '0');
    return std::to_string(rate / 1000) + "." + digits + " kHz";
}

TCodecDriverInfo PcmDriver() {
    TCodecDriverInfo pcm;
    pcm.DriverId = 1;
    pcm.ShortName = "PCM";
    pcm.LongName = "PCM Converter";
    pcm.Features = "Converts between PCM sample rates, sizes and channel counts.";
    pcm.SupportFlags = ACMDRIVERDETAILS_SUPPORTF_CONVERTER | ACMDRIVERDETAILS_SUPPORTF_LOCAL;
    // Six rates, two sizes and two channel counts give 24 formats, from "8.000 kHz, 8 Bit, Mono"
    // to "48.000 kHz, 16 Bit, Stereo".
    for (std::uint32_t rate : {8000u, 11025u, 16000u, 22050u, 44100u, 48000u}) {
        for (std::uint16_t bits : {8, 16}) {
            for (std::uint16_t channels : {1, 2}) {
                TdeWaveFormat f;
                f.SetPcm(channels, rate, bits);
                const std::string name = KiloHertz(rate) + ", " + std::to_string(bits) + " Bit, " +
                                         (channels == 1 ? "Mono" : "Stereo");
                pcm.Formats.emplace_back(name, std::vector<std::uint8_t>(f.Bytes().begin(), f.Bytes().end()));
            }
        }
    }
    return pcm;
}

TCodecDriverInfo OpusDriver() {
    TCodecDriverInfo opus;
    opus.DriverId = 2;
    opus.ShortName = "Opus";
    opus.LongName = "Opus Audio Codec";
    opus.Licensing = "BSD";
    opus.Features = "Speech and music at low bit rates, 48 kHz.";
    opus.SupportFlags = ACMDRIVERDETAILS_SUPPORTF_CODEC | ACMDRIVERDETAILS_SUPPORTF_LOCAL;
    for (std::uint16_t channels : {1, 2}) {
        for (std::uint32_t kbits : {32u, 64u}) {
            TdeWaveFormat f;
            f.SetFormatTag(WAVE_FORMAT_OPUS);
            f.SetChannels(channels);
            f.SetSamplesPerSec(48000);
            // Kilobits per second become bytes per second: 32 gives 4000 and 64 gives 8000.
            f.SetAvgBytesPerSec(kbits * 1000 / 8);
            f.SetBlockAlign(1);
            // Compressed data has no fixed sample size; TdeAudioIn::AdjustBufferSize tests for
            // this zero and leaves the buffer size alone.
            f.SetBitsPerSample(0);
            const std::string name = KiloHertz(48000) + ", " + (channels == 1 ? "Mono" : "Stereo") + ", " +
                                     std::to_string(kbits) + " kbit/s";
            opus.Formats.emplace_back(name, std::vector<std::uint8_t>(f.Bytes().begin(), f.Bytes().end()));
        }
    }
    return opus;
}

}  // namespace

std::vector<TCodecDriverInfo> BuiltInCodecDrivers() {
    // The order sets the indexes in the list: PCM is item 0 and Opus item 1.
    return {PcmDriver(), OpusDriver()};
}

TdeCodecList& CodecList() {
    // Constructed on the first call, so it does not depend on the order in which other statics are
    // initialised; the codecs themselves wait for Count or Item.
    static TdeCodecList list(BuiltInCodecDrivers());
    return list;
}

}  // namespace corvane::media
