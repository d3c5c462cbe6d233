#pragma once
// The limits of a control's size, as a control that publishes `Constraints`
// keeps them: each 0 means no limit. A change is reported so that the
// control can bring its size within the new limits.

#include <functional>

namespace corvane {

class TSizeConstraints {
public:
    int MaxWidth() const { return maxWidth_; }
    int MinWidth() const { return minWidth_; }
    int MaxHeight() const { return maxHeight_; }
    int MinHeight() const { return minHeight_; }
    // Negative values are taken as 0.
    void SetMaxWidth(int value) { Set(maxWidth_, value); }
    void SetMinWidth(int value) { Set(minWidth_, value); }
    void SetMaxHeight(int value) { Set(maxHeight_, value); }
    void SetMinHeight(int value) { Set(minHeight_, value); }

    // A size brought within the limits; a minimum above the maximum wins.
    void Apply(int& width, int& height) const;

    std::function<void()> OnChange;

private:
    void Set(int& field, int value);

    int maxWidth_ = 0;
    int minWidth_ = 0;
    int maxHeight_ = 0;
    int minHeight_ = 0;
};

}  // namespace corvane
