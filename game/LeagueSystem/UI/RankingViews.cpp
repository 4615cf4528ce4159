/*
 * Builds the widget trees of the two ranking views and wires them to their components through
 * handles. Both views use the same row builder, which makes the objects first and returns them
 * with their parts, so that the caller can attach either an opponent's or the player's component.
 * Creation order matters within a card, as later siblings lie over earlier ones. The builders
 * leave the texts that depend on the record empty; the managers fill them on their redraws.
 */
#include "game/LeagueSystem/UI/RankingViews.h"

#include "game/LeagueSystem/LeagueContent.h"
#include "game/LeagueSystem/UI/FlagImage.h"
#include "game/LeagueSystem/UI/LeagueShowroomManager.h"
#include "game/LeagueSystem/UI/PlayerRankUIAnimator.h"
#include "game/LeagueSystem/UI/PlayerRankUIObject.h"
#include "game/LeagueSystem/UI/RankUIManager.h"
#include "game/LeagueSystem/UI/RankUIObject.h"
#include "game/Theme/Theme.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Row offsets count downwards from the card's top edge and are negated when passed to Layout::Row.
// A pitch is the row height plus the gap, here 72 + 4 and, for the panel, 92 + 6.
constexpr float SHOWROOM_ROW_HEIGHT = 72.0f;
constexpr float SHOWROOM_ROW_PITCH = 76.0f;
constexpr float SHOWROOM_TOP_ROWS = 100.0f;
// The third top row starts at 100 + 2 * 76 = 252 and ends at 324, which leaves a gap of 22 before
// the window. Moving the top rows or changing the pitch means adjusting this value too.
constexpr float SHOWROOM_WINDOW_ROWS = 346.0f;
constexpr float PANEL_ROW_HEIGHT = 92.0f;
constexpr float PANEL_ROW_PITCH = 98.0f;
constexpr float PANEL_ROWS = 100.0f;
// Sets both the number of row widgets and the number of animator slots.
constexpr size_t PANEL_ROW_COUNT = 6;
constexpr float ROW_INSET = 24.0f;

template <class T>
engine::Handle<T> HandleOf(T& target) {
    return engine::Handle<T>(&target);
}

// Cards take no raycasts, so they don't catch input meant for what lies behind them.
engine::Image& MakeCard(engine::ui::Parent parent, std::string name, const Layout& layout, glm::vec4 colour) {
    engine::Image& card = engine::ui::MakeImage(parent, std::move(name), layout, colour, "panel");
    card.SetRaycastTarget(false);
    return card;
}

TextStyle RowText(glm::vec4 colour, engine::TextHorizontalAlign align) {
    return TextStyle().WithSize(theme::TEXT_SMALL).WithColour(colour).WithAlignment(align);
}

RankUIObject& MakeOpponentRow(engine::ui::Parent parent, std::string name, const Layout& layout) {
    const RankRow row = MakeRankRow(parent, std::move(name), layout, theme::PANEL_RAISED, theme::TEXT);
    return row.object.AddComponent<RankUIObject>(row.parts);
}

PlayerRankUIObject& MakePlayerRow(engine::ui::Parent parent, const Layout& layout) {
    const RankRow row = MakeRankRow(parent, "PlayerRank", layout, theme::INFO, theme::TEXT_ON_ACCENT);
    return row.object.AddComponent<PlayerRankUIObject>(row.parts);
}

}  // namespace

// The caller attaches the row component, so this returns the object together with its parts. The
// order, flag and name columns are placed from the left edge and the score from the right, so a
// wider row only widens the gap between name and score.
RankRow MakeRankRow(engine::ui::Parent parent, std::string name, const Layout& layout, glm::vec4 background,
                    glm::vec4 textColour) {
    engine::Image& row = MakeCard(parent, std::move(name), layout, background);
    // Texts take their height from sizeDelta, so the layout must give the row a fixed height, as
    // Layout::Row does here; a stretched layout would not carry it there.
    const float height = layout.sizeDelta.y;
    const auto left = engine::TextHorizontalAlign::Left;
    RankRowParts parts;
    parts.order = HandleOf(engine::ui::MakeText(row, "Order",
                                                Layout::At(engine::ui::MIDDLE_LEFT, {16, 0}, {96, height}), "",
                                                RowText(textColour, engine::TextHorizontalAlign::Centre)));
    parts.flagImage = HandleOf(FlagImage::Make(row, "Flag", Layout::At(engine::ui::MIDDLE_LEFT, {124, 0}, {84, 56})));
    // The name column ends at 232 + 480 = 712, so a long name shrinks instead of running towards
    // the score.
    parts.rankername = HandleOf(engine::ui::MakeText(row, "Name",
                                                     Layout::At(engine::ui::MIDDLE_LEFT, {232, 0}, {480, height}), "",
                                                     RowText(textColour, left).ShrinkingToFit()));
    parts.score = HandleOf(engine::ui::MakeText(row, "Score",
                                                Layout::At(engine::ui::MIDDLE_RIGHT, {-24, 0}, {200, height}), "",
                                                RowText(textColour, engine::TextHorizontalAlign::Right)));
    return {row.GetGameObject(), parts};
}

LeagueShowroomManager& BuildLeagueShowroom(engine::RectTransform& area) {
    engine::Image& card = MakeCard(area, "LeagueShowroom", Layout::Fill(), theme::PANEL);
    LeagueShowroomManager::Parts parts;
    parts.leagueTitle = HandleOf(
        engine::ui::MakeText(card, "LeagueTitle", Layout::Row(1, -10, 86), "",
                             TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::ACCENT)));
    for (size_t i = 0; i < LeagueShowroomManager::TOP_COUNT; ++i) {
        const float top = SHOWROOM_TOP_ROWS + static_cast<float>(i) * SHOWROOM_ROW_PITCH;
        parts.topThreeRankObjects[i] = HandleOf(
            MakeOpponentRow(card, fmt::format("Top_{}", i), Layout::Row(1, -top, SHOWROOM_ROW_HEIGHT, ROW_INSET)));
    }
    // The last window row starts at 346 + 6 * 76 = 802 and ends at 874, so the card needs at least
    // that height.
    for (size_t k = 0; k < LeagueShowroomManager::WINDOW_COUNT; ++k) {
        const float top = SHOWROOM_WINDOW_ROWS + static_cast<float>(k) * SHOWROOM_ROW_PITCH;
        parts.bottomSevenRankObjects[k] = HandleOf(
            MakeOpponentRow(card, fmt::format("Window_{}", k), Layout::Row(1, -top, SHOWROOM_ROW_HEIGHT, ROW_INSET)));
    }
    // Made last, so it lies over the row it stands for.
    parts.playerRankObject = HandleOf(
        MakePlayerRow(card, Layout::Row(1, -SHOWROOM_WINDOW_ROWS, SHOWROOM_ROW_HEIGHT, ROW_INSET)));
    return card.GetGameObject().AddComponent<LeagueShowroomManager>(parts);
}

RankingPanel BuildRankingPanel(engine::Scene& scene, engine::RectTransform& area, engine::RectTransform& banner,
                               engine::Handle<LevelEndTicketDataManager> tickets, const LeagueContent& league) {
    engine::Image& card = MakeCard(area, "RankingPanel", Layout::Fill(), theme::PANEL);
    RankUIManager::Parts parts;
    parts.leagueTitle = HandleOf(
        engine::ui::MakeText(card, "LeagueTitle", Layout::Row(1, -10, 86), "", TextStyle().WithSize(theme::TEXT_BODY)));

    // The rows get a parent of their own so that the canvas group fades them alone. It fills the
    // card, so a row's position means the same for the player's widget, which is a child of the
    // card and takes over that position.
    engine::RectTransform& top = engine::ui::MakePanel(card, "TopRanking", Layout::Fill());
    auto& fade = top.GetGameObject().AddComponent<engine::CanvasGroup>();
    PlayerRankUIAnimator::Parts animation;
    for (size_t k = 0; k < PANEL_ROW_COUNT; ++k) {
        const float y = PANEL_ROWS + static_cast<float>(k) * PANEL_ROW_PITCH;
        RankUIObject& row = MakeOpponentRow(top, fmt::format("Rank_{}", k),
                                            Layout::Row(1, -y, PANEL_ROW_HEIGHT, ROW_INSET));
        parts.rankUIObjects.push_back(HandleOf(row));
        // Pushed in step with the row handle, so slot k and row widget k stay the same place; the
        // animator relies on this match.
        animation.rankingTransforms.push_back(HandleOf(*row.GetGameObject().GetComponent<engine::RectTransform>()));
    }
    // Over the rows only: the title stays readable while the rows fade.
    const float rowsHeight = PANEL_ROW_COUNT * PANEL_ROW_PITCH;
    // The cover spans 96 to 684 (6 * 98 = 588 high), while the rows run from 100 to 682, so it
    // reaches slightly past them at both ends.
    engine::Image& blur = MakeCard(card, "RankingBlur", Layout::Row(1, -(PANEL_ROWS - 4), rowsHeight, 12),
                                   theme::BACKDROP_LIGHT);
    blur.GetGameObject().SetActive(false);
    // Made after the cover and outside the fading group, so the player's row stays visible on top
    // while the others fade. It starts on the first slot until a redraw places it.
    PlayerRankUIObject& player = MakePlayerRow(card, Layout::Row(1, -PANEL_ROWS, PANEL_ROW_HEIGHT, ROW_INSET));

    engine::RectTransform& footer = engine::ui::MakePanel(card, "Tickets", Layout::Row(0, 14, 90, ROW_INSET));
    engine::ui::MakeText(footer, "Label", Layout::At(engine::ui::MIDDLE_LEFT, {16, 0}, {500, 90}), "TICKETS WON",
                         RowText(theme::TEXT_SOFT, engine::TextHorizontalAlign::Left).WithSize(theme::TEXT_BODY));
    engine::Text& ticketText = engine::ui::MakeText(
        footer, "Amount", Layout::At(engine::ui::MIDDLE_RIGHT, {-16, 0}, {300, 90}), "0",
        RowText(theme::ACCENT, engine::TextHorizontalAlign::Right).WithSize(theme::TEXT_LARGE));
    parts.ticketText = HandleOf(ticketText);

    engine::Image& upgrade = engine::ui::MakeImage(banner, "LeagueUpgrade", Layout::Fill(), theme::ACCENT, "pill");
    upgrade.SetRaycastTarget(false);
    engine::ui::MakeText(upgrade, "Label", Layout::Fill(), "LEAGUE UP!",
                         TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::TEXT_ON_ACCENT));
    // Hidden until a redraw with a promotion shows it; it sits in the banner, so hiding the card
    // does not affect it.
    upgrade.GetGameObject().SetActive(false);

    animation.topRanking = HandleOf(fade);
    animation.rankingBlurAnimation = engine::Handle<engine::GameObject>(&blur.GetGameObject());
    animation.playerRankUIObject = HandleOf(player);
    // The animator takes its parts by move, so every handle in them must be set before this line.
    auto& animator = card.GetGameObject().AddComponent<PlayerRankUIAnimator>(std::move(animation));

    parts.playerRankUIAnimator = HandleOf(animator);
    parts.leagueUpgradePanel = engine::Handle<engine::GameObject>(&upgrade.GetGameObject());
    parts.levelEndTicketDataManager = tickets;
    parts.playerRankUIObject = HandleOf(player);
    // The colours are copied into the manager's parts, so the panel does not depend on the league
    // content staying alive.
    parts.leagueColors = league.leagueColors;
    parts.nirvanaLeagueColor = league.nirvanaLeagueColor;
    auto& manager = scene.CreateObject("RankingPanelManager").AddComponent<RankUIManager>(std::move(parts));
    card.GetGameObject().SetActive(false);
    return {card.GetGameObject(), manager, ticketText};
}

}  // namespace game
