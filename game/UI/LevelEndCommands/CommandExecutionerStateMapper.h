#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class CommandExecutioner;
class IEventAggregator;
class IQueryService;
struct LevelEndInitArgs;

// Starts the level end's sequence at every LevelEndInitEvent while enabled: the bonus panel's
// after a bonus board, the level end's after any other. The bonus status is asked inside the
// event, before the world rule changes it for the next level.
class CommandExecutionerStateMapper final : public engine::Component {
public:
    CommandExecutionerStateMapper(engine::Handle<CommandExecutioner> levelEndCommandExecutioner,
                                  engine::Handle<CommandExecutioner> bonusPanelCommandExecutioner)
        : _levelEndCommandExecutioner(levelEndCommandExecutioner),
          _bonusPanelCommandExecutioner(bonusPanelCommandExecutioner) {}

    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService);

    void OnEnable() override;
    void OnDisable() override;

    void OnLevelEndInit(const LevelEndInitArgs& args);

private:
    engine::Handle<CommandExecutioner> _levelEndCommandExecutioner;
    engine::Handle<CommandExecutioner> _bonusPanelCommandExecutioner;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Subscription _levelEndInit;  // while enabled
};

}  // namespace game
