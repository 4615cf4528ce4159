#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Random;
class TemplateFactory;
}  // namespace engine

namespace game {

class AI;

// Makes the opponents of the coming match from the opponent templates (editor data).
class AIGenerator final : public engine::Component {
public:
    explicit AIGenerator(std::vector<engine::ComponentPrefab<AI>> aiTemplates) : _aiTemplates(std::move(aiTemplates)) {}

    // The services must outlive the generator.
    void Construct(engine::TemplateFactory& templateFactory, engine::Random& random);

    // The template at index, created at the position with no rotation and appended to
    // createdAIs. Null, with an error logged, when there are no templates or the index is
    // outside the list. The opponent is a scene object; it lives until it is destroyed.
    AI* CreateAI(const glm::vec3& spawnPosition, int32_t index);
    // CreateAI with an index drawn uniformly from the templates.
    AI* CreateRandomAI(const glm::vec3& spawnPosition);

    // Made so far for the coming match, in creation order; entries turn null when an opponent
    // is destroyed.
    std::vector<engine::Handle<AI>> createdAIs;

    size_t TemplateCount() const { return _aiTemplates.size(); }

private:
    engine::TemplateFactory* _templateFactory = nullptr;
    engine::Random* _random = nullptr;
    std::vector<engine::ComponentPrefab<AI>> _aiTemplates;
};

}  // namespace game
