#pragma once

#include "game/Geometry/IngameTuning.h"
#include "game/Inventory/InventoryItemsFile.h"

namespace game {

// The builders of the catalogue's skin templates: balls of the tuned size with their pattern,
// characters built from primitives.
InventoryItemsFile::TemplateMakers MakeSkinTemplateMakers(const IngameTuning& tuning);

}  // namespace game
