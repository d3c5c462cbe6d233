#pragma once
// Reference-counted interfaces identified by GUIDs, as the system's deliverables
// exchange them: every interface starts with QueryInterface, AddRef, Release.
// Implementations derive from TInterfacedObject<I1, I2, ...>; holders use
// TInterfacePtr<I>.

#include <atomic>
#include <cstdint>
#include <utility>

namespace corvane {

struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::uint8_t D4[8] = {};

    friend constexpr bool operator==(const TGUID& a, const TGUID& b) {
        if (a.D1 != b.D1 || a.D2 != b.D2 || a.D3 != b.D3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (a.D4[i] != b.D4[i])
                return false;
        return true;
    }
};

namespace detail {
constexpr std::uint32_t HexDigit(char c) {
    return c >= '0' && c <= '9'   ? static_cast<std::uint32_t>(c - '0')
           : c >= 'a' && c <= 'f' ? static_cast<std::uint32_t>(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? static_cast<std::uint32_t>(c - 'A' + 10)
                                  : throw "not a GUID";
}
constexpr std::uint32_t HexField(const char* s, int start, int digits) {
    std::uint32_t v = 0;
    for (int i = 0; i < digits; ++i)
        v = v * 16 + HexDigit(s[start + i]);
    return v;
}
}  // namespace detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
constexpr TGUID GuidFromText(const char (&s)[39]) {
    TGUID g;
    g.D1 = detail::HexField(s, 1, 8);
    g.D2 = static_cast<std::uint16_t>(detail::HexField(s, 10, 4));
    g.D3 = static_cast<std::uint16_t>(detail::HexField(s, 15, 4));
    g.D4[0] = static_cast<std::uint8_t>(detail::HexField(s, 20, 2));
    g.D4[1] = static_cast<std::uint8_t>(detail::HexField(s, 22, 2));
    for (int i = 0; i < 6; ++i)
        g.D4[2 + i] = static_cast<std::uint8_t>(detail::HexField(s, 25 + 2 * i, 2));
    return g;
}

constexpr std::int32_t S_OK = 0;
constexpr std::int32_t E_NOINTERFACE = static_cast<std::int32_t>(0x80004002u);

class IInterface {
public:
    static constexpr TGUID IID = GuidFromText("{00000000-0000-0000-C000-000000000046}");

    virtual std::int32_t QueryInterface(const TGUID& iid, void** object) = 0;
    virtual std::int32_t AddRef() = 0;
    virtual std::int32_t Release() = 0;

protected:
    ~IInterface() = default;
};

// Implements the three methods for every listed interface. The object frees
// itself when its last reference goes.
template <class... Interfaces>
class TInterfacedObject : public Interfaces... {
public:
    TInterfacedObject() = default;
    TInterfacedObject(const TInterfacedObject&) = delete;
    TInterfacedObject& operator=(const TInterfacedObject&) = delete;

    std::int32_t QueryInterface(const TGUID& iid, void** object) override {
        if (object == nullptr)
            return E_NOINTERFACE;
        *object = nullptr;
        if (iid == IInterface::IID) {
            *object = static_cast<First*>(this);
        } else {
            ((iid == Interfaces::IID && *object == nullptr ? (*object = static_cast<Interfaces*>(this), 0)
                                                           : 0),
             ...);
        }
        if (*object == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    std::int32_t AddRef() override { return ++refs_; }
    std::int32_t Release() override {
        std::int32_t left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }
    std::int32_t RefCount() const { return refs_; }

protected:
    virtual ~TInterfacedObject() = default;

private:
    template <class F, class...>
    struct FirstOf {
        using Type = F;
    };
    using First = typename FirstOf<Interfaces...>::Type;

    std::atomic<std::int32_t> refs_{0};
};

// Holds one reference to an interface.
template <class T>
class TInterfacePtr {
public:
    TInterfacePtr() = default;
    TInterfacePtr(std::nullptr_t) {}
    explicit TInterfacePtr(T* p) : p_(p) {
        if (p_)
            p_->AddRef();
    }
    TInterfacePtr(const TInterfacePtr& o) : TInterfacePtr(o.p_) {}
    TInterfacePtr(TInterfacePtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    TInterfacePtr& operator=(TInterfacePtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~TInterfacePtr() { Reset(); }

    // Takes over a reference the caller already owns (a factory's result).
    static TInterfacePtr Adopt(T* p) {
        TInterfacePtr r;
        r.p_ = p;
        return r;
    }
    void Reset() {
        if (T* p = std::exchange(p_, nullptr))
            p->Release();
    }
    // For factories that store an interface with one reference: releases the
    // current one and returns the slot to fill.
    T** Out() {
        Reset();
        return &p_;
    }

    // Asks `from` for interface T; empty when it has none.
    template <class U>
    static TInterfacePtr Query(U* from) {
        TInterfacePtr r;
        if (from) {
            void* obj = nullptr;
            if (from->QueryInterface(T::IID, &obj) == S_OK)
                r.p_ = static_cast<T*>(obj);
        }
        return r;
    }

    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace corvane
