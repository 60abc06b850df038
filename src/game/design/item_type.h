#pragma once

#include <cstdint>
#include <string>

namespace game {

// One kind of item, authored as design data and never changed at run time.
// Icon, model and sound are named here and resolved by the content layer that draws and synthesises them.
// Every field has an initializer so that definitions can name only the fields they set.
struct ItemType {
    std::string ItemIcon{};
    std::string ItemName{};
    std::string ItemObject{};
    std::string ItemCollectionSound{};
    float ItemDestroyTime = 0.0f;
    float Height = 0.0f;
    std::int32_t BagSpace = 1;
    std::int32_t DisplayOrder = 0;
    bool Salable = false;
    const ItemType* ExchangeItem = nullptr;
    float ExchangeRate = 0.0f;
};

} // namespace game
