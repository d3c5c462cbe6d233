#pragma once
// Keeps a flag set for a scope and clears it however the scope ends, so that
// what runs inside (a handler that re-enters, a step to be told apart) sees it.

namespace corvane {

class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~TFlagScope() { flag_ = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace corvane
