/*
 * Keeps the current flag index in memory and connects it to the save file, the change event and
 * the query. Changes update the index first and save it afterwards, so a query is answered from
 * memory without waiting for the file. Construct must come before Initialize, which starts the
 * load and opens both connections.
 */
#include "game/IngameUtils/UserFlagDataContainer.h"

#include "game/Data/UserFlagData.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Save/ISaveSystem.h"

#include <memory>

namespace game {

UserFlagDataContainer::UserFlagDataContainer() = default;

UserFlagDataContainer::~UserFlagDataContainer() {
    // The query handler has to be removed by hand, and only if Initialize registered it; before
    // Construct the service pointer is still null.
    if (_answering) _queryService->UnregisterHandler<&UserFlagDataContainer::GetUserFlagData>(*this);
}

void UserFlagDataContainer::Construct(IQueryService& queryService, IEventAggregator& eventAggregator,
                                      ISaveSystem& saveSystem) {
    _queryService = &queryService;
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
}

void UserFlagDataContainer::Initialize() {
    // Started before the handler is registered, so the default index is in place before a query
    // can arrive. The member holds the task after this method returns.
    _load = LoadFlagIndex();
    _queryService->RegisterHandler<&UserFlagDataContainer::GetUserFlagData>(*this);
    _answering = true;
    _flagChanged = _eventAggregator->Subscribe<UserFlagDataChangedEvent, &UserFlagDataContainer::ChangeFlag>(*this);
}

engine::Task<void> UserFlagDataContainer::LoadFlagIndex() {
    if (!_saveSystem->HasSave<UserFlagData>()) {
        _flagIndex = GetFlagBasedOnLanguage();
        SaveFlagIndex();
        co_return;
    }
    engine::Task<std::shared_ptr<UserFlagData>> load = _saveSystem->Load<UserFlagData>();
    const std::shared_ptr<UserFlagData> record = co_await std::move(load);
    // A flag chosen while the file was being read is newer than the file.
    if (!_changed) _flagIndex = record->FlagIndex;
}

void UserFlagDataContainer::ChangeFlag(const UserFlagDataChangedArgs& args) {
    _flagIndex = args.FlagIndex;
    // If the file holds 4 and the player picks 7 during the load, the resumed load finds this flag
    // set and leaves 7 in place.
    _changed = true;
    SaveFlagIndex();
}

void UserFlagDataContainer::SaveFlagIndex() {
    // A fresh record for each save means that a later change cannot alter one that is still being
    // written.
    auto record = std::make_shared<UserFlagData>();
    record->FlagIndex = _flagIndex;
    // The save system completes the write without anyone awaiting it.
    engine::Task<bool> save = _saveSystem->Save(std::move(record));
}

UserFlagDataResponse UserFlagDataContainer::GetUserFlagData(const UserFlagDataRequest&) {
    return {.FlagIndex = _flagIndex};
}

}  // namespace game
