/*
 * Turns a template index into a live opponent and records it in createdAIs, whose order later
 * decides the lanes. The random pick only chooses an index and goes through the same checked
 * creation. Construct must run first, since creation uses the factory without a null check.
 */
#include "game/AI/AIGenerator.h"

#include "game/AI/AI.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/TemplateFactory.h"

#include <fmt/format.h>

namespace game {

void AIGenerator::Construct(engine::TemplateFactory& templateFactory, engine::Random& random) {
    _templateFactory = &templateFactory;
    _random = &random;
}

AI* AIGenerator::CreateAI(const glm::vec3& spawnPosition, int32_t index) {
    if (_aiTemplates.empty()) {
        engine::Log::Error("AIGenerator has no opponent templates: no opponent is made");
        return nullptr;
    }
    if (index < 0 || static_cast<size_t>(index) >= _aiTemplates.size()) {
        engine::Log::Error(
            fmt::format("AIGenerator has no opponent template {0} (it has {1})", index, _aiTemplates.size()));
        return nullptr;
    }
    AI& ai = _templateFactory->Instantiate(_aiTemplates[static_cast<size_t>(index)], spawnPosition,
                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    createdAIs.emplace_back(&ai);
    return &ai;
}

AI* AIGenerator::CreateRandomAI(const glm::vec3& spawnPosition) {
    const int count = static_cast<int>(_aiTemplates.size());
    // An empty list skips the draw and passes 0, which CreateAI turns into its no-templates error
    // and a null answer.
    const int index = count > 0 ? _random->Range(0, count) : 0;
    return CreateAI(spawnPosition, index);
}

}  // namespace game
