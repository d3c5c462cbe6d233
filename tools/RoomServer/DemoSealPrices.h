#pragma once
// The seals the demo room sells and their prices, from the seal catalogue the
// program ships (Seal/seal.ini: [Count] Count, then sections 1 to Count with
// ID, Type and Value), read as the program reads it: by the seal key
// Type x 1000 + ID, with the program's defaults for missing keys.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Price by seal key.
using TSealPrices = std::map<std::int32_t, std::int32_t>;

// Nothing when the file holds no seal.
std::optional<TSealPrices> ReadSealPrices(const std::string& path);
