#pragma once
// The site's web addresses by index, deciphered at every call:
//   0, 1, 2             the base addresses S0, S1, S2
//   3, 6 to 12          S1 + S(index)
//   4, 5, 13, 15        S0 + S(index)
//   14                  S2 + S14
// Any other index, or a piece that cannot be deciphered, gives an empty text.

#include <string>

#include "Common/Utility/SiteUrlTable.h"

std::string GetSiteUrl(int index, const TSiteUrlData& table);
std::string GetSiteUrl(int index);
