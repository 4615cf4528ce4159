/*
 * Follows a notification permission request from the gate to the platform and back through
 * callbacks. The gate first needs available services, then looks for an existing grant, then for a
 * refusal stored in the settings, and only after that asks the user. The request itself returns
 * false without waiting, and the real answer reaches listeners later through
 * OnNotificationPermissionResult. The last test runs the desktop implementation by itself, with
 * its own clock and scheduler.
 */
#include "tests/game/Services/GateFixture.h"

#include "game/Services/DesktopRuntimePermissions.h"

namespace game::test {
namespace {

using PermissionTest = GateFixture;

constexpr const char* PERMISSION = CloudServicesGate::POST_NOTIFICATIONS_PERMISSION;
constexpr const char* DENIED_KEY = CloudServicesGate::NotificationPermissionDeniedKey;
constexpr const char* PREVIOUSLY_DENIED = "Notification permission was previously denied, not requesting again";

// Keeps a list and not just the last value, so the tests can tell one notification from none or
// several.
struct ResultProbe {
    std::vector<bool> results;
    void Record(bool granted) { results.push_back(granted); }
};

// An existing grant is the short way: the result is true at once, and listeners are still told,
// exactly once.
TEST_F(PermissionTest, AlreadyGrantedAnswersTrueWithoutAskingOrLogging) {
    cloud.answerAtOnce = DependencyStatus::Available;
    permissions.granted = true;
    ResultProbe probe;
    Gate().OnNotificationPermissionResult.Add(engine::Delegate<void(bool)>::Bind<&ResultProbe::Record>(probe));
    EXPECT_TRUE(Gate().RequestNotificationPermissionAsync().Result());
    EXPECT_TRUE(permissions.requested.empty());
    EXPECT_EQ(probe.results, std::vector<bool>{true});
    EXPECT_TRUE(log.Lines().empty());
}

// The check comes before the permission question, so a user is not asked on behalf of services
// that cannot be used.
TEST_F(PermissionTest, UnavailableServicesAskNothing) {
    cloud.answerAtOnce = DependencyStatus::Unavailable;
    EXPECT_FALSE(Gate().RequestNotificationPermissionAsync().Result());
    EXPECT_TRUE(permissions.requested.empty());
}

enum class Refusal { Denied, DeniedAndDontAskAgain };

// GateFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PermissionRefusal : public GateFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PermissionRefusal, IsRememberedAndTheNextLaunchDoesNotAskAgain) {
    cloud.answerAtOnce = DependencyStatus::Available;
    ResultProbe probe;
    Gate().OnNotificationPermissionResult.Add(engine::Delegate<void(bool)>::Bind<&ResultProbe::Record>(probe));
    EXPECT_FALSE(Gate().RequestNotificationPermissionAsync().Result()) << "false at once, before the answer";
    ASSERT_EQ(permissions.requested, std::vector<std::string>{PERMISSION});
    EXPECT_TRUE(probe.results.empty()) << "no listener hears of it until the answer";

    // This refers to an element of the fake's vector, so it has to be used before another request
    // is added, which may move the elements.
    const PermissionCallbacks& answer = permissions.pending.front();
    (GetParam() == Refusal::Denied ? answer.denied : answer.deniedAndDontAskAgain)(PERMISSION);
    EXPECT_EQ(settings.GetInt(DENIED_KEY), 1);
    EXPECT_EQ(probe.results, std::vector<bool>{false});

    // The new gate shares only the settings and the fakes with the old one, so the stored key is
    // what carries the refusal over. The log is cleared to make sure that the message found below
    // comes from this launch.
    Relaunch();
    log.Clear();
    EXPECT_FALSE(Gate().RequestNotificationPermissionAsync().Result());
    EXPECT_EQ(permissions.requested.size(), 1u) << "not asked again";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, PREVIOUSLY_DENIED));

    // A later grant in the system settings answers true, and the stored refusal stays.
    permissions.granted = true;
    // The platform's grant is looked at before the stored refusal; the other way round, this call
    // would answer false for good.
    EXPECT_TRUE(Gate().RequestNotificationPermissionAsync().Result());
    EXPECT_EQ(settings.GetInt(DENIED_KEY), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, PermissionRefusal, ::testing::Values(Refusal::Denied, Refusal::DeniedAndDontAskAgain),
                         [](const auto& info) {
                             return info.param == Refusal::Denied ? std::string("Denied")
                                                                  : std::string("DeniedAndDontAskAgain");
                         });

TEST_F(PermissionTest, AGrantDeletesTheRememberedRefusal) {
    cloud.answerAtOnce = DependencyStatus::Available;
    // The returned task is dropped, since it does not carry the user's answer. By the time the
    // call returns, the request is already waiting in the fake.
    Gate().RequestNotificationPermissionAsync();
    permissions.pending.front().granted(PERMISSION);
    EXPECT_FALSE(settings.HasKey(DENIED_KEY));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string(PERMISSION) + " permission granted"));

    settings.SetInt(DENIED_KEY, 1);
    Gate().ClearPermissionDeniedStatus();
    // The key is removed, not set to 0, and HasKey tells these two apart.
    EXPECT_FALSE(settings.HasKey(DENIED_KEY));
}

// The desktop stand-in answers from the settings store at the next frame, and remembers a grant.
struct DesktopAnswerCase {
    const char* answer;  // null: no setting
    // Joined with a space and the permission name to form the one expected entry, such as
    // "granted" followed by the name.
    const char* outcome;
    bool grantedAfterwards;
};

class DesktopPermissions : public ::testing::TestWithParam<DesktopAnswerCase> {};

TEST_P(DesktopPermissions, AnswerFromTheSettingsAtTheNextFrame) {
    // This class does not use GateFixture, so the test switches the output off and on itself. Its
    // checks are EXPECTs, which let the body run on to the last line even when one fails.
    engine::Log::SetStderrEnabled(false);
    engine::Time time;
    engine::Scheduler scheduler(time);
    engine::Settings settings;
    if (GetParam().answer) settings.SetString(DesktopRuntimePermissions::ANSWER_SETTING, GetParam().answer);
    DesktopRuntimePermissions platform(settings, scheduler);
    EXPECT_FALSE(platform.HasUserAuthorizedPermission(PERMISSION));

    std::vector<std::string> outcomes;
    auto granted = [&](const std::string& name) { outcomes.push_back("granted " + name); };
    auto denied = [&](const std::string& name) { outcomes.push_back("denied " + name); };
    auto never = [&](const std::string& name) { outcomes.push_back("denied, don't ask again " + name); };
    using Callback = PermissionCallbacks::Callback;
    platform.RequestUserPermission(PERMISSION,
                                   {Callback::Bind(granted), Callback::Bind(denied), Callback::Bind(never)});
    // No callback may run inside the request itself, so callers can finish their own work before
    // the answer comes.
    EXPECT_TRUE(outcomes.empty());
    time.Advance(0.016);
    scheduler.Tick();
    // Comparing the whole list also shows that just one of the three callbacks was called.
    EXPECT_EQ(outcomes, std::vector<std::string>{std::string(GetParam().outcome) + " " + PERMISSION});
    EXPECT_EQ(platform.HasUserAuthorizedPermission(PERMISSION), GetParam().grantedAfterwards);
    engine::Log::SetStderrEnabled(true);
}

// With no setting the answer is a grant, while an unknown word such as "maybe" counts as a plain
// refusal. Only the grant changes what the platform reports afterwards.
INSTANTIATE_TEST_SUITE_P(Answers, DesktopPermissions,
                         ::testing::Values(DesktopAnswerCase{nullptr, "granted", true},
                                           DesktopAnswerCase{"denied", "denied", false},
                                           DesktopAnswerCase{"denied_dont_ask_again", "denied, don't ask again", false},
                                           DesktopAnswerCase{"maybe", "denied", false}));

}  // namespace
}  // namespace game::test
