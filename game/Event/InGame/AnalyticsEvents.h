/*
 * Pairs each argument struct with an otherwise empty final class derived from BaseEvent: the
 * struct carries the payload, and the class gives the event a type of its own. Every scalar field
 * has a default and strings start empty, so a publisher that leaves a field out still sends a
 * defined value.
 */
#pragma once

#include "game/Event/BaseEvent.h"
#include "game/SharedTypes/AnalyticsParameterMap.h"

#include <cstdint>
#include <string>

// Facts that analytics turns into analytics events.
namespace game {

struct BootstrapEventArgs {
    int32_t stepNumber = 0;  // 1 to 4
    std::string stepName;
};
class BootstrapEvent final : public BaseEvent<BootstrapEventArgs> {};

struct FTUEEventArgs {
    int32_t tutorialNumber = 0;
    std::string tutorialName;
    int32_t stepNumber = 0;
    std::string stepName;
};
class FTUEEvent final : public BaseEvent<FTUEEventArgs> {};

struct SessionStartEventArgs {
    bool isFirstDailySession = false;
    std::string sessionId;
};
class SessionStartEvent final : public BaseEvent<SessionStartEventArgs> {};

// Repeats the flag and id of SessionStartEventArgs, so an end event can be understood without its
// start.
struct SessionEndEventArgs {
    bool isFirstDailySession = false;
    std::string sessionId;
    int32_t sessionDuration = 0;  // minutes
    std::string sessionEndReason;
    std::string gameContext;  // the name of the current game state
};
class SessionEndEvent final : public BaseEvent<SessionEndEventArgs> {};

// A ready-made analytics event, forwarded unchanged.
struct AnalyticsEventArgs {
    std::string eventName;
    AnalyticsParameterMap eventValue;
};
class AnalyticsEvent final : public BaseEvent<AnalyticsEventArgs> {};

struct ButtonClickEventArgs {
    std::string buttonName;
};
class ButtonClickEvent final : public BaseEvent<ButtonClickEventArgs> {};

}  // namespace game
