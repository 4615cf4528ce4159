#pragma once

#include "game/Data/TransformData.h"

#include "engine/scene/Prefab.h"

namespace game {

// A template object with its placement; used for boards and sceneries alike.
struct TemplateData {
    engine::Prefab template_;  // "template" is a C++ keyword
    TransformData transformData;
};

}  // namespace game
