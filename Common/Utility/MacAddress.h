#pragma once
// The machine's MAC address as the login sends it: the first adapter whose
// address is not a virtual machine's (00-50-56), not a dial-up adapter's
// (00-53-45) and not all zeros, as "XX-XX-XX-XX-XX-XX" in upper case.

#include <cstdint>
#include <string>
#include <vector>

struct TNetworkAdapter {
    std::string Name;
    std::vector<std::uint8_t> Address;  // hardware address bytes
};

// The machine's adapters in the system's order (link-level addresses).
std::vector<TNetworkAdapter> ListNetworkAdapters();

// The address text of the first suitable adapter of `adapters`, or empty.
std::string GetMacAddress(const std::vector<TNetworkAdapter>& adapters);

// The address of the first suitable adapter of this machine, or empty.
std::string GetMacAddress();
