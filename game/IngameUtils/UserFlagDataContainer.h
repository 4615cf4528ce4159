#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInitializable.h"
#include "engine/tasks/Task.h"

#include <cstdint>

namespace game {

class IEventAggregator;
class IQueryService;
class ISaveSystem;
struct UserFlagDataChangedArgs;
struct UserFlagDataRequest;
struct UserFlagDataResponse;

// Owner of the player's flag (an index into the flag pictures; "UserFlagData.json"), a service of
// the root scope. Initialize loads the index: without a file the default flag (9) is taken and
// saved at once, before Initialize returns; otherwise the stored index arrives with the load,
// and until then UserFlagDataRequest answers 0. From Initialize to destruction it answers
// UserFlagDataRequest and stores every UserFlagDataChangedEvent at once (not awaited); a change
// that arrives while the stored index is still loading wins over it.
// Main thread only; the collaborators must outlive it.
class UserFlagDataContainer final : public engine::di::IInitializable {
public:
    static constexpr int32_t DEFAULT_FLAG_INDEX = 9;

    UserFlagDataContainer();
    ~UserFlagDataContainer() override;

    void Construct(IQueryService& queryService, IEventAggregator& eventAggregator, ISaveSystem& saveSystem);
    void Initialize() override;

    int32_t FlagIndex() const { return _flagIndex; }
    // The default flag, the same for every system language.
    static int32_t GetFlagBasedOnLanguage() { return DEFAULT_FLAG_INDEX; }

    void ChangeFlag(const UserFlagDataChangedArgs& args);
    // Saves the current index (not awaited).
    void SaveFlagIndex();
    UserFlagDataResponse GetUserFlagData(const UserFlagDataRequest& request);

private:
    engine::Task<void> LoadFlagIndex();

    IQueryService* _queryService = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    int32_t _flagIndex = 0;  // 0 until the load has set it
    engine::Task<void> _load;
    engine::Subscription _flagChanged;  // from Initialize to destruction
    bool _answering = false;            // the query handler is registered
    bool _changed = false;              // a change has arrived: a load still under way keeps it
};

}  // namespace game
