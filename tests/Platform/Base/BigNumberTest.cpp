// Our big numbers against powers computed by another program (Python's pow):
// a table of moduli odd (Montgomery's products) and even (divided products),
// of one limb and of several, exponents and bases of zero, a modulus of one,
// and bases above the modulus.

#include "Platform/Base/BigNumber.h"

#include <gtest/gtest.h>

#include "Platform/Base/Crypto.h"

using namespace corvane;

namespace {

// Text that FromHex refuses becomes zero, so a mistyped table entry would be computed with as zero
// and show up as a wrong power, not as a parse error.
TBigNumber Hex(std::string_view hex) {
    return TBigNumber::FromHex(hex).value_or(TBigNumber());
}

// Writes a number as the table does: upper case, no leading zeros. Bytes always give digits in
// pairs, so 0x1BD comes out as "01BD" and loses its first digit.
std::string HexOf(const TBigNumber& number) {
    const Bytes bytes = *number.ToBytes(number.ByteCount());
    std::string hex = HexEncode(bytes);
    const std::size_t first = hex.find_first_not_of('0');
    // No digit other than 0 means the number is zero, which is written as one "0" instead of an
    // empty text.
    return first == std::string::npos ? "0" : hex.substr(first);
}

TEST(BigNumber, ReadsHexAndBytesAndWritesPaddedBytes) {
    const TBigNumber number = Hex("00000102030405060708090a0B0c");
    // Leading zeros do not count: the highest byte is 01, which gives 1 bit, and the 11 bytes
    // below it give 88, so 89 bits in 12 bytes.
    EXPECT_EQ(number.BitCount(), 89u);
    EXPECT_EQ(number.ByteCount(), 12u);
    EXPECT_EQ(TBigNumber::FromBytes(*HexDecode("000102030405060708090A0B0C")), number);
    EXPECT_EQ(HexEncode(*number.ToBytes(13)), "000102030405060708090A0B0C");
    // One byte too few is refused rather than cutting off the top byte, while the larger size
    // above was filled with zeros in front.
    EXPECT_FALSE(number.ToBytes(11));
    EXPECT_TRUE(Hex("0000").IsZero());
    EXPECT_TRUE(TBigNumber::FromBytes({}).IsZero());
    EXPECT_EQ(HexEncode(*TBigNumber().ToBytes(2)), "0000");
    // The reader takes hexadecimal digits alone: no prefix, sign, blank or line end, and an empty
    // text is an error rather than zero.
    for (std::string_view bad : {"", "0x12", "-1", " 1", "12 ", "G", "1\n"})
        EXPECT_FALSE(TBigNumber::FromHex(bad)) << '"' << bad << '"';
}

TEST(BigNumber, ComparesAcrossLimbCounts) {
    // 2^64 - 1 against 2^64: the longer number must win although the low digits of the shorter one
    // are all larger.
    EXPECT_LT(Hex("FFFFFFFFFFFFFFFF"), Hex("10000000000000000"));
    EXPECT_GT(Hex("10000000000000001"), Hex("10000000000000000"));
    // Zeros in front of the text must leave no trace in the number, or equal values would differ
    // in length and compare as unequal.
    EXPECT_EQ(Hex("0010000000000000000"), Hex("10000000000000000"));
    EXPECT_LT(TBigNumber(), Hex("1"));
}

// The first row in decimal: 4^13 = 67108864, and 67108864 - 135027 * 497 = 445, which is 1BD. The
// short rows after it fix the edges: 0^0 is 1 modulo 7, but modulo 1 the result is 0 even for an
// exponent of zero, and 2^10 modulo 400 (1024) is a zero from a base that is not zero.
TEST(BigNumber, ModPowAgreesWithAnotherProgram) {
    const struct {
        const char *base, *exponent, *modulus, *power;
    } cases[] = {
        {"4", "D", "1F1", "1BD"},
        {"0", "0", "7", "1"},
        {"5", "0", "1", "0"},
        {"3", "5", "1", "0"},
        {"0", "5", "A", "0"},
        {"2", "A", "400", "0"},
        {"7", "1", "10000000000000000", "7"},
        {"75BCD15", "3ADE68B1", "FFFFFFFFFFFFFFC5", "B922A86EC0FF6FE7"},
        {"10000000000000003", "1FFFFFFFFFFFFFFFF", "100000000000000000000000000000033",
         "61D661E2357053BE0AE44F4E10E48002"},
        {"691F8412128B2F330C5C7FD0A6A3A450", "4A98CC2E5D9DC9F81818E811892F902B",
         "72899387269E0D37F2A74DE452E6B439", "27B12A1A63756E5A6468D6CD26EA59D"},
        {"8D116ECE1738F7D93D9C172411E20B8F6B0D549B6F03675A",
         "F28C105D1FB17C2390C192CFD3AC94AF0F21DDB66CAD4A26",
         "9600A35A099950D836F675CC81E74EF5E8E25D940ED90475",
         "3F73808FAFB65E1E42EEAFDFF82359E50817BF80F776CE75"},
        {"2217BEADDBC496CB8E81973E0BECD7B03898D190F9EBDACC0CB1E29C658CDA14",
         "8F6D05584EF8AA38922766581E27A1C08A6A63EC24EDE6A46B4CB2424A23D596",
         "95E60AF593BD04CF0FD630F1F29D0DA9953F48F1A09F76B5A170B33839263059",
         "71A2042FC6EFC29322AF25DC96DD50B4DCD639DD9A1B9266ADF7FB1B57C5CC39"},
        {"261479E2E31EC32BE63AE203642F85F23F9670A38AD057AE2F5B12AE5E8D11358465CF110BD3A1D9C8BE317F863214B7875"
         "314D49"
         "C59DABBD6FF96F6BFAE275CF5",
         "1D6830E07BC1E398F1012BD4ACEFAECBD389BE4BCFC49B64A0872E6CC3ABABCED2057EE05CDE00902C77EBFF20686734721"
         "4CDD20"
         "55930D6EAF14F4733F3E7D1BFB",
         "1699E7769B10F4205B4907A70C31012F037B64CE4228C38FB2918F135D25F557203301850C5A38FD547923A736994E3BF91"
         "1A61DB"
         "E22E44158BAE97BA94D0EDA82F",
         "10D7C3B7316F51518D44F732858C4C672E82B56217C030937F32444557C36B47256613567B77FE239B70BBE6AFF7F20B45A"
         "E331D0"
         "F20A7C557AD313B7E04B573964"},
        // A base whose division by the modulus takes long division's rare
        // step of adding the divisor back.
        {"7FFFFFFFFFFFFFFF800000000000000000000000000000000000000000000000", "1",
         "800000000000000000000000000000000000000000000001",
         "7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0000000000000002"},
        // Even moduli, bases above them.
        {"4FAB1031D0F646E1F40A097C976BF46C697D2CAF82", "248EDE0D7AC3BAEA9E",
         "326E875555790F82EC1D3FCFF2A3AF4D4", "205704F220C1535CEAAA2175791227F30"},
        {"79451ABD81F1D69ED617F5E837D70820FE119A72D174C9DF6ACC011CDD9474031B7F26144B", "24AA05E11AB2715945",
         "98289FCD59A54A7BB1FEE08F571242425051C1CCD17F9ACAE01F5057CA02135E",
         "2189C21788DDE6A3760255C18153E7207E150917C8B79E6DD62F63F3F10568CF"},
    };
    // Compared as text, so the powers in the table must be in upper case and without leading
    // zeros.
    for (const auto& c : cases)
        EXPECT_EQ(HexOf(Hex(c.base).ModPow(Hex(c.exponent), Hex(c.modulus))), c.power)
            << c.base << " ^ " << c.exponent << " mod " << c.modulus;
    // A modulus of zero has no answer. ModPow returns zero for it instead of dividing, so a caller
    // cannot tell this from a true result of zero.
    EXPECT_TRUE(Hex("5").ModPow(Hex("3"), TBigNumber()).IsZero());
}

}  // namespace
