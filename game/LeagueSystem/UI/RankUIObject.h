#pragma once

#include "game/LeagueSystem/UI/RankRowWidget.h"

namespace game {

// A leaderboard row of the ranking views.
class RankUIObject final : public RankRowWidget {
public:
    using RankRowWidget::RankRowWidget;
    void SetRankUIObject(const RankItem& item, const FlagPicture& flag) { Fill(item, flag); }
};

}  // namespace game
