/*
 * Finds the machine's MAC address by listing the link-level adapters, turning each address into
 * text and returning the first one that passes the filter. The choice takes the list as an
 * argument, so it also works on a list made by hand.
 */
#include "Common/Utility/MacAddress.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>

#include <memory>

#include "Platform/Base/Format.h"

namespace {

struct IfAddrsFree {
    void operator()(ifaddrs* p) const { freeifaddrs(p); }
};

// The first six address bytes; a shorter address reads as zero-filled.
std::string AddressText(const std::vector<std::uint8_t>& address) {
    std::uint8_t b[6] = {};
    for (std::size_t i = 0; i < 6 && i < address.size(); ++i)
        b[i] = address[i];
    return corvane::Format("%.2x-%.2x-%.2x-%.2x-%.2x-%.2x", {b[0], b[1], b[2], b[3], b[4], b[5]});
}

// The two prefixes are searched for anywhere in the text, so an address with such bytes further
// along is rejected too. An empty address was zero-filled by AddressText and falls to the last
// test.
bool IsSuitable(const std::string& text) {
    return text.find("00-50-56") == std::string::npos && text.find("00-53-45") == std::string::npos &&
           text != "00-00-00-00-00-00";
}

}  // namespace

std::vector<TNetworkAdapter> ListNetworkAdapters() {
    std::vector<TNetworkAdapter> adapters;
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0)
        return adapters;
    // Owns the list from here on, so it is freed even if adding an adapter throws.
    std::unique_ptr<ifaddrs, IfAddrsFree> list(raw);
    for (ifaddrs* it = raw; it != nullptr; it = it->ifa_next) {
        // An interface appears once per address family, and may have no address at all; only the
        // AF_PACKET entry carries the hardware address.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_PACKET)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
        // The stated length is clamped to the array that holds the address, so the copy below
        // stays inside it.
        std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
        adapters.push_back({it->ifa_name ? it->ifa_name : "",
                            std::vector<std::uint8_t>(link->sll_addr, link->sll_addr + length)});
    }
    return adapters;
}

std::string GetMacAddress(const std::vector<TNetworkAdapter>& adapters) {
    for (const TNetworkAdapter& adapter : adapters) {
        std::string text = AddressText(adapter.Address);
        if (IsSuitable(text))
            return text;
    }
    return {};
}

std::string GetMacAddress() {
    return GetMacAddress(ListNetworkAdapters());
}
