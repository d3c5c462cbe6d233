#pragma once
// libcrypto, loaded the first time a cipher or key needs it instead
// of with the program: binding its thousands of symbols at start-up costs the
// login window more than anything it shows, and nothing before the first
// site address or password needs it. Only the header's types are used at
// build time; each function has the type its header declares.

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace corvane {

struct TCryptoLibrary {
    decltype(&::CRYPTO_free) CryptoFree = nullptr;
    decltype(&::RAND_bytes) RandBytes = nullptr;

    decltype(&::BN_new) BnNew = nullptr;
    decltype(&::BN_free) BnFree = nullptr;
    decltype(&::BN_CTX_new) BnCtxNew = nullptr;
    decltype(&::BN_CTX_free) BnCtxFree = nullptr;
    decltype(&::BN_hex2bn) BnHex2Bn = nullptr;
    decltype(&::BN_bn2hex) BnBn2Hex = nullptr;
    decltype(&::BN_bin2bn) BnBin2Bn = nullptr;
    decltype(&::BN_bn2binpad) BnBn2BinPad = nullptr;
    decltype(&::BN_cmp) BnCmp = nullptr;
    decltype(&::BN_is_zero) BnIsZero = nullptr;
    decltype(&::BN_num_bits) BnNumBits = nullptr;
    decltype(&::BN_mod_exp) BnModExp = nullptr;

    decltype(&::EVP_PKEY_Q_keygen) PkeyQKeygen = nullptr;
    decltype(&::EVP_PKEY_get_bn_param) PkeyGetBnParam = nullptr;
    decltype(&::EVP_PKEY_free) PkeyFree = nullptr;

    decltype(&::EVP_CIPHER_CTX_new) CipherCtxNew = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) CipherCtxFree = nullptr;
    decltype(&::EVP_CIPHER_CTX_set_padding) CipherCtxSetPadding = nullptr;
    decltype(&::EVP_CipherInit_ex) CipherInit = nullptr;
    decltype(&::EVP_CipherUpdate) CipherUpdate = nullptr;
    decltype(&::EVP_aes_128_ecb) Aes128Ecb = nullptr;
    decltype(&::EVP_aes_192_ecb) Aes192Ecb = nullptr;
    decltype(&::EVP_aes_256_ecb) Aes256Ecb = nullptr;

    // The library, loaded by the first call from any thread and kept for the
    // rest of the run; null when it or one of its functions is missing.
    static const TCryptoLibrary* Get();
};

}  // namespace corvane
