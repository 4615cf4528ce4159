#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class ShopItemUI;

// The contents of one shop tab: the pages its snapping list moves between and its cells in
// display order. Its object is shown while the tab is active.
class ShopTabPage final : public engine::Component {
public:
    ShopTabPage(std::vector<engine::Handle<engine::RectTransform>> pages,
                std::vector<engine::Handle<ShopItemUI>> itemUIs)
        : _pages(std::move(pages)), _itemUIs(std::move(itemUIs)) {}

    const std::vector<engine::Handle<engine::RectTransform>>& Pages() const { return _pages; }
    const std::vector<engine::Handle<ShopItemUI>>& ItemUIs() const { return _itemUIs; }

private:
    std::vector<engine::Handle<engine::RectTransform>> _pages;
    std::vector<engine::Handle<ShopItemUI>> _itemUIs;
};

}  // namespace game
