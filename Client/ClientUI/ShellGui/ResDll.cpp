#include "Client/ClientUI/ShellGui/ResDll.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/MappedFile.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Picture.h"
#include "Skin/Engine/Data/BmpCodec.h"

namespace {

// The entry of `folder` named `name` ignoring ASCII case, or an empty text.
QString FindEntry(const QString& folder, const std::string& name) {
    const QString exact = folder + "/" + QString::fromStdString(name);
    if (QFileInfo::exists(exact))
        return exact;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (corvane::EqualsIgnoreAsciiCase(entry.toStdString(), name))
            return folder + "/" + entry;
    }
    return {};
}

// Cells counted along one direction: size / cell when bigger than one cell
// and a whole multiple of it, else 0 (the direction does not qualify).
int CellsAlong(int size, int cell) {
    return cell > 0 && size > cell && size % cell == 0 ? size / cell : 0;
}

// The pack among Qt's resources for as long as it lives: one entry's reading.
// Qt searches every registered pack on each lookup of any resource, and each
// search would bring pages of the pack back into memory; gone again, they
// are handed back.
class TPackRegistration {
public:
    TPackRegistration(const corvane::TMappedFile& pack, const std::string& root)
        : pack_(pack),
          root_(QString::fromStdString(root)),
          registered_(QResource::registerResource(pack_.Data(), root_)) {}
    ~TPackRegistration() {
        if (registered_)
            QResource::unregisterResource(pack_.Data(), root_);
        pack_.HandBackPages();
    }
    TPackRegistration(const TPackRegistration&) = delete;
    TPackRegistration& operator=(const TPackRegistration&) = delete;

    bool Registered() const { return registered_; }

private:
    const corvane::TMappedFile& pack_;
    const QString root_;
    const bool registered_;
};

// Cell (row, column) of a strip cut into cells of `w` x `h`; a strip
// narrower than one cell fills only its part of the cell.
corvane::TPixelImage CutCell(const corvane::TPixelImage& pixels, int w, int h, int row, int column) {
    corvane::TPixelImage cell(w, h, pixels.BitsPerPixel());
    const auto bytesPerCellRow = static_cast<std::size_t>(w * pixels.BytesPerPixel());
    const auto bytesPerStripRow = static_cast<std::size_t>(pixels.Width() * pixels.BytesPerPixel());
    const std::size_t offset = static_cast<std::size_t>(column * w * pixels.BytesPerPixel());
    if (offset >= bytesPerStripRow)
        return cell;
    const std::size_t available = std::min(bytesPerCellRow, bytesPerStripRow - offset);
    for (int y = 0; y < h && row * h + y < pixels.Height(); ++y)
        std::memcpy(cell.ScanLine(y), pixels.ScanLine(row * h + y) + offset, available);
    return cell;
}

// The strip of a pack entry, read again for a cell drawn the first time:
// the entry's own bytes are decoded where they lie (a packed entry is
// unpacked once), so a cell costs little more than the strip's pixels
// while it is cut. Pictures the skins' reader does not take go through Qt.
std::optional<corvane::TPixelImage> ReadStrip(const QString& entry) {
    const QByteArray bytes = QResource(entry).uncompressedData();
    if (bytes.isEmpty())
        return std::nullopt;
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                             static_cast<std::size_t>(bytes.size()));
    corvane::ByteReader reader(data);
    corvane::TPixelImage strip;
    std::string error;
    if (corvane::DecodeBmp(reader, strip, error))
        return strip;
    corvane::TBitmap other;
    if (!other.LoadFromBytes(std::vector<std::uint8_t>(data.begin(), data.end())))
        return std::nullopt;
    return other.Image();
}

// A strip read again for a cell first drawn after loading: the pack is
// registered for that one reading; a pack already gone gives nothing.
std::optional<corvane::TPixelImage> ReadPackStrip(const std::weak_ptr<const corvane::TMappedFile>& pack,
                                                  const std::string& root, const QString& entry) {
    const std::shared_ptr<const corvane::TMappedFile> mapped = pack.lock();
    if (!mapped)
        return std::nullopt;
    const TPackRegistration registration(*mapped, root);
    return registration.Registered() ? ReadStrip(entry) : std::nullopt;
}

}  // namespace

TResDLL::TResDLL(std::string fileName) : fileName_(std::move(fileName)) {
    LoadModule();
}

TResDLL::~TResDLL() = default;

std::string TResDLL::PackFileName() const {
    std::string path = corvane::ToPlatformPath(fileName_);
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        path.resize(dot);
    return path + ".rcc";
}

bool TResDLL::LoadModule() {
    if (Loaded())
        return true;
    const std::string pack = corvane::FindExistingPath(PackFileName());
    std::error_code error;
    if (!std::filesystem::is_regular_file(pack, error))
        return false;
    // Each pack gets a root of its own, so two packs never hide each other's entries.
    // Built by appending: GCC 12 at -O3 warns falsely on "/" + string.
    std::string root(1, '/');
    root.append(std::filesystem::path(pack).stem().string())
        .append("-")
        .append(std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // Mapped by us rather than by Qt, so that its pages can be handed back:
    // the image lists, the splash and the video windows' animations are
    // copied out once and decoded.
    std::unique_ptr<corvane::TMappedFile> mapped = corvane::TMappedFile::Open(pack);
    if (!mapped || !TPackRegistration(*mapped, root).Registered())
        return false;
    pack_ = std::move(mapped);
    root_ = root;
    return true;
}

QString TResDLL::EntryPath(const std::string& name, const std::string& type) const {
    const QString folder = FindEntry(":" + QString::fromStdString(root_), type);
    return folder.isEmpty() ? QString() : FindEntry(folder, name);
}

std::optional<std::vector<std::uint8_t>> TResDLL::GetResStream(const std::string& name,
                                                               const std::string& type) {
    if (!LoadModule())
        return std::nullopt;
    const TPackRegistration registration(*pack_, root_);
    if (!registration.Registered())
        return std::nullopt;
    const QString entry = EntryPath(name, type);
    if (entry.isEmpty())
        return std::nullopt;
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool TResDLL::LoadJpegRes(corvane::TPicture& picture, const std::string& name, const std::string& type) {
    std::optional<std::vector<std::uint8_t>> bytes = GetResStream(name, type);
    auto bitmap = std::make_unique<corvane::TBitmap>();
    if (!bytes || !bitmap->LoadFromBytes(*bytes))
        return false;
    picture.SetGraphic(std::move(bitmap));
    return true;
}

bool TResDLL::LoadBitmapRes(corvane::TBitmap& bitmap, const std::string& name, const std::string& type) {
    std::optional<std::vector<std::uint8_t>> bytes = GetResStream(name, type);
    return bytes && bitmap.LoadFromBytes(*bytes);
}

bool TResDLL::LoadGifRes(corvane::TGifImage& gif, const std::string& name, const std::string& type) {
    const std::string key = type + "/" + name;
    auto found = gifs_.find(key);
    if (found != gifs_.end()) {
        if (std::shared_ptr<const corvane::TGifImage::TFrames> frames = found->second.lock()) {
            gif.ShareFrames(std::move(frames));
            return true;
        }
    }
    std::optional<std::vector<std::uint8_t>> bytes = GetResStream(name, type);
    if (!bytes || !gif.LoadFromBytes(*bytes))
        return false;
    gifs_.insert_or_assign(key, gif.SharedFrames());
    return true;
}

void TResDLL::LoadImageListRes(corvane::TCustomImageList& list, const std::string& name,
                               const std::string& type) {
    // The cells are cut from the entry again when each is first drawn: a
    // strip of many faces or icons of which a window shows a few keeps
    // only those. A cell first asked for once the pack is gone is clear.
    if (!LoadModule())
        return;
    QString entry;
    std::optional<corvane::TPixelImage> strip;
    {
        const TPackRegistration registration(*pack_, root_);
        if (!registration.Registered())
            return;
        entry = EntryPath(name, type);
        if (!entry.isEmpty())
            strip = ReadStrip(entry);
    }
    if (!strip)
        return;
    const int w = list.Width();
    const int h = list.Height();
    const int across = CellsAlong(strip->Width(), w);
    const int down = CellsAlong(strip->Height(), h);
    if (across == 0 && down == 0)
        return;
    const int columns = std::max(across, 1);
    list.AddLater(std::max(down, 1) * columns,
                  [&list, pack = std::weak_ptr<const corvane::TMappedFile>(pack_), root = root_, entry,
                   columns](int index) {
                      const std::optional<corvane::TPixelImage> source = ReadPackStrip(pack, root, entry);
                      if (!source)
                          return corvane::TPixelImage();
                      return list.MaskedCell(
                          CutCell(*source, list.Width(), list.Height(), index / columns, index % columns),
                          corvane::clDefault);
                  });
}
