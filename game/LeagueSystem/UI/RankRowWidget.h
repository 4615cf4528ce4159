#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace game {

class FlagImage;
class RankItem;
struct FlagPicture;

// The fields of a leaderboard row widget: place, name, score and flag.
struct RankRowParts {
    engine::Handle<engine::Text> order;
    engine::Handle<engine::Text> rankername;
    engine::Handle<engine::Text> score;
    engine::Handle<FlagImage> flagImage;
};

// What the opponents' rows and the player's row widget share: filled from a row, its place shown
// counting from 1.
class RankRowWidget : public engine::Component {
public:
    explicit RankRowWidget(RankRowParts parts) : _parts(parts) {}

    const RankRowParts& Parts() const { return _parts; }

protected:
    void Fill(const RankItem& item, const FlagPicture& flag);

private:
    RankRowParts _parts;
};

}  // namespace game
