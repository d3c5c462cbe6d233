/*
 * Looks up libcrypto's functions by name at run time and gathers their addresses in one table. The
 * first Get runs Load, which opens the library, has ResolveKeys and ResolveCiphers fill the table
 * and returns it only when complete. A caller with a non-null table may therefore use any member
 * without checking it.
 */
#include "Platform/Base/CryptoLibrary.h"

#include <memory>
#include <optional>

#include "Platform/Base/Library.h"

namespace corvane {
namespace {

// The chain stops at the first name that isn't found and leaves the later members null; Load then
// drops the whole table.
bool ResolveKeys(const TLibrary& library, TCryptoLibrary& crypto) {
    return library.Resolve(crypto.CryptoFree, "CRYPTO_free") &&
           library.Resolve(crypto.RandBytes, "RAND_bytes") && library.Resolve(crypto.BnNew, "BN_new") &&
           library.Resolve(crypto.BnFree, "BN_free") && library.Resolve(crypto.BnCtxNew, "BN_CTX_new") &&
           library.Resolve(crypto.BnCtxFree, "BN_CTX_free") &&
           library.Resolve(crypto.BnHex2Bn, "BN_hex2bn") && library.Resolve(crypto.BnBn2Hex, "BN_bn2hex") &&
           library.Resolve(crypto.BnBin2Bn, "BN_bin2bn") &&
           library.Resolve(crypto.BnBn2BinPad, "BN_bn2binpad") && library.Resolve(crypto.BnCmp, "BN_cmp") &&
           library.Resolve(crypto.BnIsZero, "BN_is_zero") &&
           library.Resolve(crypto.BnNumBits, "BN_num_bits") &&
           library.Resolve(crypto.BnModExp, "BN_mod_exp") &&
           library.Resolve(crypto.PkeyQKeygen, "EVP_PKEY_Q_keygen") &&
           library.Resolve(crypto.PkeyGetBnParam, "EVP_PKEY_get_bn_param") &&
           library.Resolve(crypto.PkeyFree, "EVP_PKEY_free");
}

bool ResolveCiphers(const TLibrary& library, TCryptoLibrary& crypto) {
    return library.Resolve(crypto.CipherCtxNew, "EVP_CIPHER_CTX_new") &&
           library.Resolve(crypto.CipherCtxFree, "EVP_CIPHER_CTX_free") &&
           library.Resolve(crypto.CipherCtxSetPadding, "EVP_CIPHER_CTX_set_padding") &&
           library.Resolve(crypto.CipherInit, "EVP_CipherInit_ex") &&
           library.Resolve(crypto.CipherUpdate, "EVP_CipherUpdate") &&
           library.Resolve(crypto.Aes128Ecb, "EVP_aes_128_ecb") &&
           library.Resolve(crypto.Aes192Ecb, "EVP_aes_192_ecb") &&
           library.Resolve(crypto.Aes256Ecb, "EVP_aes_256_ecb");
}

std::optional<TCryptoLibrary> Load() {
    std::unique_ptr<TLibrary> library = TLibrary::LoadSystem(CORVANE_CRYPTO_LIBRARY);
    if (!library)
        return std::nullopt;
    TCryptoLibrary crypto;
    if (!ResolveKeys(*library, crypto) || !ResolveCiphers(*library, crypto))
        return std::nullopt;
    // Its keys and contexts live in its own memory for the rest of the run.
    library->KeepLoaded();
    // `library` is destroyed on this return while the copied pointers live on, which is why
    // KeepLoaded has to come first.
    return crypto;
}

}  // namespace

const TCryptoLibrary* TCryptoLibrary::Get() {
    // The language runs this initializer once, even when several threads arrive together. A failed
    // load is remembered too: later calls return null without trying again.
    static const std::optional<TCryptoLibrary> loaded = Load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace corvane
