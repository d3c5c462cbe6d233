#pragma once
// The resource library of the program's pictures and pages. The system loads
// "Kestrine.DLL" as a resource-only library; here it is the resource pack
// "Kestrine.rcc" beside it (Qt's binary resource format), each entry at
// "<type>/<name>", mapped into memory and registered with the process's
// resources only while an entry is read. Every request probes
// for the pack first, so a pack put in place while the program runs is found
// by the next request. Nothing here throws: a missing pack, entry or a
// picture that does not decode gives false or nothing.

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Gui/GifImage.h"

namespace corvane {
class TBitmap;
class TMappedFile;
class TCustomImageList;
class TPicture;
}  // namespace corvane

class TResDLL {
public:
    // `fileName`: the library's file as the system names it (full path);
    // probes for the pack at once.
    explicit TResDLL(std::string fileName);
    ~TResDLL();
    TResDLL(const TResDLL&) = delete;
    TResDLL& operator=(const TResDLL&) = delete;

    // True when the pack is mapped (now or before) and Qt reads it as a pack.
    bool LoadModule();
    bool Loaded() const { return !root_.empty(); }
    // The pack's file for the library's name ("Kestrine.DLL" -> "Kestrine.rcc").
    std::string PackFileName() const;

    // The entry's bytes (entry names and types compared ignoring ASCII case);
    // nothing when the pack is not there or has no such entry.
    std::optional<std::vector<std::uint8_t>> GetResStream(const std::string& name, const std::string& type);

    bool LoadJpegRes(corvane::TPicture& picture, const std::string& name, const std::string& type);
    bool LoadBitmapRes(corvane::TBitmap& bitmap, const std::string& name, const std::string& type);
    // Every picture of one entry shown at a time shares the frames of one decoding.
    bool LoadGifRes(corvane::TGifImage& gif, const std::string& name, const std::string& type);
    // Cuts a bitmap strip into the list's cells, row by row from the top and
    // left to right, each with its bottom-left pixel as the transparent
    // colour. A direction counts cells when the strip is bigger than one cell
    // that way and a whole multiple of it; when neither does, nothing is added.
    // Each cell is cut from the entry when it is first drawn
    // (TCustomImageList::AddLater); one first asked for once this object
    // (and its pack) is gone is clear.
    void LoadImageListRes(corvane::TCustomImageList& list, const std::string& name, const std::string& type);

private:
    // The entry's resource path while the pack is registered, empty when it
    // has no such entry.
    QString EntryPath(const std::string& name, const std::string& type) const;

    std::string fileName_;
    // Shared with the image lists' cells still to be cut from it.
    std::shared_ptr<const corvane::TMappedFile> pack_;
    std::string root_;  // where its entries are while registered; empty before the pack is found
    // The animations decoded, by type and name as asked: a handful, each
    // kept only while some picture shows it (a closed window's frames go
    // with it).
    std::map<std::string, std::weak_ptr<const corvane::TGifImage::TFrames>> gifs_;
};
