#pragma once
// What the navigation list shows its areas on (the hall's list box): entries
// made, changed and removed by the navigation manager, which keeps each
// entry's number.

#include <string>

class INavigateView {
public:
    virtual ~INavigateView() = default;

    virtual void SetCount(const std::string& text) = 0;
    // A new entry at the end of the list; its number.
    virtual int AddEntry(const std::string& title, const std::string& caption, int pictureCell) = 0;
    virtual void SetTitle(int entry, const std::string& title) = 0;
    virtual void SetCaption(int entry, const std::string& caption) = 0;
    // -1: no picture.
    virtual void SetPicture(int entry, int pictureCell) = 0;
    virtual void RemoveEntry(int entry) = 0;
    // Cells of the picture strip.
    virtual int PictureCount() const = 0;
};
