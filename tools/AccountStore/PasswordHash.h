#pragma once
// What the store keeps of a password: the program sends the MD5 digest of
// it, and the store keeps a salted, slow hash of that digest (PBKDF2 with
// SHA-256), so that the file alone neither logs in nor gives the digests
// away cheaply. Stored as "pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>".

#include <string>

class TPasswordHash {
public:
    static constexpr int Rounds = 20000;

    // A new hash of the digest under a fresh random salt; empty when the
    // system gives no random bytes.
    static std::string Make(const std::string& digest);
    // Whether `stored` is a hash this class made and the digest is its own.
    static bool Matches(const std::string& stored, const std::string& digest);
    // Whether `stored` is a hash at all (rather than a bare digest of an
    // older store).
    static bool IsHash(const std::string& stored);
};
