#pragma once
// The private microphone windows a room window shows: ten slots laid out as
// a grid of three columns beside the public video column, at most one
// window per user. The table owns the windows it holds: taking a window out
// closes its stream and frees it (once the current event has returned, so
// that a window may be taken out from inside its own close button).

#include <array>
#include <cstdint>
#include <string>

class TframeAVShow;

class TPriMicMng {
public:
    static constexpr int SlotCount = 10;
    static constexpr int GridLeft = 248;
    static constexpr int GridTop = 105;

    TPriMicMng() = default;
    ~TPriMicMng();
    TPriMicMng(const TPriMicMng&) = delete;
    TPriMicMng& operator=(const TPriMicMng&) = delete;

    // The lowest free slot (0..9) now holding the window; -1 when the user
    // has a window already or every slot is taken (nothing stored then).
    int Add(std::int32_t userId, TframeAVShow* window);
    // Empties the user's slot, closes the window's stream and frees it.
    void Remove(std::int32_t userId);
    void SetUserName(std::int32_t userId, const std::string& nickName);
    // A window freed elsewhere (with its owner) leaves its slot untouched.
    void Forget(const TframeAVShow* window);
    void Clear();

    // The size every private window has (the first public window's).
    void SetWindowSize(int width, int height);
    int WindowWidth() const { return width_; }
    int WindowHeight() const { return height_; }
    int GetLeft(int slot) const;
    int GetTop(int slot) const;

    TframeAVShow* Window(std::int32_t userId) const;
    TframeAVShow* SlotWindow(int slot) const;
    int Count() const;

private:
    struct TSlot {
        std::int32_t UserId = 0;
        TframeAVShow* Window = nullptr;
    };
    int SlotOf(std::int32_t userId) const;
    void Release(TSlot& slot);

    std::array<TSlot, SlotCount> slots_{};
    int width_ = 242;
    int height_ = 206;
};
