#include "Platform/Base/BigNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

using Limb = std::uint64_t;
using Limbs = std::vector<Limb>;
using Wide = unsigned __int128;

constexpr int kLimbBits = 64;
// Exponent bits taken at a time: 16 powers of the base kept, a quarter of the
// multiplications of taking one bit at a time. It divides the limb size, so a
// window never straddles two limbs.
constexpr int kWindowBits = 4;

void Trim(Limbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

// a -= b over a's length (b no longer); returns the borrow out of the top.
Limb Subtract(std::span<Limb> a, std::span<const Limb> b) {
    Limb borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Limb bi = i < b.size() ? b[i] : 0;
        const Limb difference = a[i] - bi;
        const Limb nextBorrow = (a[i] < bi) | (difference < borrow);
        a[i] = difference - borrow;
        borrow = nextBorrow;
    }
    return borrow;
}

// Whether a < b, both of the same length.
bool Less(std::span<const Limb> a, std::span<const Limb> b) {
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

// `limbs` shifted left by `shift` bits (less than a limb) into `size` limbs.
Limbs ShiftedLeft(std::span<const Limb> limbs, int shift, std::size_t size) {
    Limbs out(size, 0);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        out[i] |= limbs[i] << shift;
        if (shift != 0 && i + 1 < size)
            out[i + 1] |= limbs[i] >> (kLimbBits - shift);
    }
    return out;
}

// The remainder of `dividend` by `divisor` (no zero limb on top), in as many
// limbs as the divisor has: schoolbook long division (Knuth, The Art of
// Computer Programming 2, 4.3.1, algorithm D) keeping only the remainder.
Limbs Remainder(std::span<const Limb> dividend, std::span<const Limb> divisor) {
    const std::size_t n = divisor.size();
    Limbs remainder(n, 0);
    if (dividend.size() < n) {
        std::copy(dividend.begin(), dividend.end(), remainder.begin());
        return remainder;
    }
    if (n == 1) {
        Wide rest = 0;
        for (std::size_t i = dividend.size(); i-- > 0;)
            rest = ((rest << kLimbBits) | dividend[i]) % divisor[0];
        remainder[0] = static_cast<Limb>(rest);
        return remainder;
    }
    // Normalised so that the divisor's top bit is set: each estimated
    // quotient limb is then at most two too large.
    const int shift = std::countl_zero(divisor[n - 1]);
    const Limbs v = ShiftedLeft(divisor, shift, n);
    Limbs u = ShiftedLeft(dividend, shift, dividend.size() + 1);
    for (std::size_t j = dividend.size() - n + 1; j-- > 0;) {
        const Wide top = (static_cast<Wide>(u[j + n]) << kLimbBits) | u[j + n - 1];
        Wide quotient = top / v[n - 1];
        Wide rest = top % v[n - 1];
        while (quotient >> kLimbBits != 0 || quotient * v[n - 2] > ((rest << kLimbBits) | u[j + n - 2])) {
            --quotient;
            rest += v[n - 1];
            if (rest >> kLimbBits != 0)
                break;
        }
        // u[j .. j+n] -= quotient * v
        Limb carry = 0;
        Limb borrow = 0;
        for (std::size_t i = 0; i <= n; ++i) {
            const Wide product = i < n ? quotient * v[i] + carry : carry;
            carry = static_cast<Limb>(product >> kLimbBits);
            const Limb low = static_cast<Limb>(product);
            const Limb difference = u[i + j] - low;
            const Limb nextBorrow = (u[i + j] < low) | (difference < borrow);
            u[i + j] = difference - borrow;
            borrow = nextBorrow;
        }
        if (borrow != 0) {
            // The estimate was one too large: add the divisor back once.
            Limb sumCarry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const Wide sum = static_cast<Wide>(u[i + j]) + v[i] + sumCarry;
                u[i + j] = static_cast<Limb>(sum);
                sumCarry = static_cast<Limb>(sum >> kLimbBits);
            }
            u[j + n] += sumCarry;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        remainder[i] = shift == 0 ? u[i] : (u[i] >> shift) | (u[i + 1] << (kLimbBits - shift));
    return remainder;
}

// Products modulo an odd modulus n of k limbs in Montgomery's form
// (x R mod n, R = 2^(64k)): a product is reduced by adding a multiple of n
// that clears its low limbs, with no division (Montgomery, "Modular
// multiplication without trial division", 1985; the limb-by-limb interleaved
// order of Koc, Acar and Kaliski, 1996).
class TMontgomeryProducts {
public:
    explicit TMontgomeryProducts(std::span<const Limb> modulus)
        : n_(modulus.begin(), modulus.end()), nInverse_(NegativeInverse(modulus[0])), t_(n_.size() + 2) {
        Limbs rSquared(2 * n_.size() + 1, 0);
        rSquared.back() = 1;
        rSquared_ = Remainder(rSquared, n_);
    }

    Limbs One() { return Into(Limbs{1}); }
    // x (less than n) in Montgomery's form.
    Limbs Into(Limbs x) {
        x.resize(n_.size(), 0);
        Multiply(x, rSquared_);
        return x;
    }
    Limbs Out(Limbs x) {
        Limbs one(n_.size(), 0);
        one[0] = 1;
        Multiply(x, one);
        return x;
    }

    // a = a b / R mod n; b may be a.
    void Multiply(Limbs& a, const Limbs& b) {
        const std::size_t k = n_.size();
        std::fill(t_.begin(), t_.end(), 0);
        for (std::size_t i = 0; i < k; ++i) {
            Limb carry = 0;
            for (std::size_t j = 0; j < k; ++j) {
                const Wide sum = static_cast<Wide>(a[j]) * b[i] + t_[j] + carry;
                t_[j] = static_cast<Limb>(sum);
                carry = static_cast<Limb>(sum >> kLimbBits);
            }
            Wide sum = static_cast<Wide>(t_[k]) + carry;
            t_[k] = static_cast<Limb>(sum);
            t_[k + 1] = static_cast<Limb>(sum >> kLimbBits);
            // Adding m n makes the low limb zero; dropping it divides by 2^64.
            const Limb m = t_[0] * nInverse_;
            sum = static_cast<Wide>(m) * n_[0] + t_[0];
            carry = static_cast<Limb>(sum >> kLimbBits);
            for (std::size_t j = 1; j < k; ++j) {
                sum = static_cast<Wide>(m) * n_[j] + t_[j] + carry;
                t_[j - 1] = static_cast<Limb>(sum);
                carry = static_cast<Limb>(sum >> kLimbBits);
            }
            sum = static_cast<Wide>(t_[k]) + carry;
            t_[k - 1] = static_cast<Limb>(sum);
            t_[k] = t_[k + 1] + static_cast<Limb>(sum >> kLimbBits);
        }
        // The result is below 2n: one subtraction brings it below n.
        const std::span<Limb> low(t_.data(), k);
        if (t_[k] != 0 || !Less(low, n_))
            Subtract(low, n_);
        std::copy(low.begin(), low.end(), a.begin());
    }

private:
    // -n0^-1 mod 2^64 for an odd n0: Newton's iteration x (2 - n0 x) doubles
    // the correct low bits each time, from the three of n0 as its own inverse
    // modulo 8.
    static Limb NegativeInverse(Limb n0) {
        Limb inverse = n0;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - n0 * inverse;
        return 0 - inverse;
    }

    Limbs n_;
    Limb nInverse_;
    Limbs rSquared_;
    Limbs t_;  // the running sum of one product, k + 2 limbs
};

// Products modulo any other (even) modulus: multiplied out, then divided.
class TDividedProducts {
public:
    explicit TDividedProducts(std::span<const Limb> modulus) : n_(modulus.begin(), modulus.end()) {}

    Limbs One() { return Remainder(Limbs{1}, n_); }
    Limbs Into(Limbs x) {
        x.resize(n_.size(), 0);
        return x;
    }
    Limbs Out(Limbs x) { return x; }

    void Multiply(Limbs& a, const Limbs& b) {
        const std::size_t k = n_.size();
        Limbs product(2 * k, 0);
        for (std::size_t i = 0; i < k; ++i) {
            Limb carry = 0;
            for (std::size_t j = 0; j < k; ++j) {
                const Wide sum = static_cast<Wide>(a[j]) * b[i] + product[i + j] + carry;
                product[i + j] = static_cast<Limb>(sum);
                carry = static_cast<Limb>(sum >> kLimbBits);
            }
            product[i + k] = carry;
        }
        a = Remainder(product, n_);
    }

private:
    Limbs n_;
};

// base ^ exponent by fixed windows of the exponent's bits, from the top: per
// window, square as often as it has bits, then multiply by the base's power
// that the window's bits name.
template <class Products>
Limbs Power(Products& products, Limbs base, std::span<const Limb> exponent) {
    if (exponent.empty())
        return products.Out(products.One());
    constexpr std::size_t kPowers = std::size_t{1} << kWindowBits;
    std::array<Limbs, kPowers> powers;
    powers[0] = products.One();
    powers[1] = products.Into(std::move(base));
    for (std::size_t i = 2; i < kPowers; ++i) {
        powers[i] = powers[i - 1];
        products.Multiply(powers[i], powers[1]);
    }
    const std::size_t bits =
        exponent.size() * kLimbBits - static_cast<std::size_t>(std::countl_zero(exponent.back()));
    const auto window = [&](std::size_t w) {
        const std::size_t bit = w * kWindowBits;
        return static_cast<std::size_t>((exponent[bit / kLimbBits] >> (bit % kLimbBits)) & (kPowers - 1));
    };
    std::size_t w = (bits + kWindowBits - 1) / kWindowBits - 1;
    Limbs result = powers[window(w)];
    while (w-- > 0) {
        for (int i = 0; i < kWindowBits; ++i)
            products.Multiply(result, result);
        if (const std::size_t digits = window(w); digits != 0)
            products.Multiply(result, powers[digits]);
    }
    return products.Out(std::move(result));
}

}  // namespace

TBigNumber::TBigNumber(std::vector<Limb> limbs) : limbs_(std::move(limbs)) {
    Trim(limbs_);
}

std::optional<TBigNumber> TBigNumber::FromHex(std::string_view hex) {
    if (hex.empty())
        return std::nullopt;
    constexpr std::size_t kDigitsPerLimb = kLimbBits / 4;
    Limbs limbs((hex.size() + kDigitsPerLimb - 1) / kDigitsPerLimb, 0);
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const int digit = HexDigitValue(hex[hex.size() - 1 - i]);
        if (digit < 0)
            return std::nullopt;
        limbs[i / kDigitsPerLimb] |= static_cast<Limb>(digit) << (4 * (i % kDigitsPerLimb));
    }
    return TBigNumber(std::move(limbs));
}

TBigNumber TBigNumber::FromBytes(std::span<const std::uint8_t> bigEndian) {
    constexpr std::size_t kBytesPerLimb = kLimbBits / 8;
    Limbs limbs((bigEndian.size() + kBytesPerLimb - 1) / kBytesPerLimb, 0);
    for (std::size_t i = 0; i < bigEndian.size(); ++i)
        limbs[i / kBytesPerLimb] |= static_cast<Limb>(bigEndian[bigEndian.size() - 1 - i])
                                    << (8 * (i % kBytesPerLimb));
    return TBigNumber(std::move(limbs));
}

std::size_t TBigNumber::BitCount() const {
    if (limbs_.empty())
        return 0;
    return limbs_.size() * kLimbBits - static_cast<std::size_t>(std::countl_zero(limbs_.back()));
}

std::optional<std::vector<std::uint8_t>> TBigNumber::ToBytes(std::size_t size) const {
    const std::size_t used = ByteCount();
    if (used > size)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size, 0);
    for (std::size_t i = 0; i < used; ++i)
        bytes[size - 1 - i] = static_cast<std::uint8_t>(limbs_[i / 8] >> (8 * (i % 8)));
    return bytes;
}

TBigNumber TBigNumber::ModPow(const TBigNumber& exponent, const TBigNumber& modulus) const {
    if (modulus.IsZero())
        return {};
    Limbs base = Remainder(limbs_, modulus.limbs_);
    if (modulus.limbs_[0] % 2 == 1) {
        TMontgomeryProducts products(modulus.limbs_);
        return TBigNumber(Power(products, std::move(base), exponent.limbs_));
    }
    TDividedProducts products(modulus.limbs_);
    return TBigNumber(Power(products, std::move(base), exponent.limbs_));
}

std::strong_ordering operator<=>(const TBigNumber& a, const TBigNumber& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
}

}  // namespace corvane
