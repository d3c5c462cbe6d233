#include "tools/RoomServer/DemoGiftCatalog.h"

TDemoGiftCatalog::TDemoGiftCatalog()
    : gifts_{
          {1, "玫瑰", 10, 1},  {2, "掌声", 20, 1},    {3, "香吻", 50, 1}, {4, "钻戒", 1000, 4},
          {5, "金币", 100, 3}, {6, "跑车", 10000, 2}, {7, "臭蛋", 10, 1},
      } {}

std::optional<TDemoGift> TDemoGiftCatalog::Find(std::int32_t id) const {
    for (const TDemoGift& gift : gifts_)
        if (gift.Id == id)
            return gift;
    return std::nullopt;
}
