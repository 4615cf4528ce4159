/*
 * Writes a number into a label, either at once or through an integer tween counter whose callback
 * rewrites the text with each value it is given.
 */
#include "game/Wallet/CountLabel.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void CountLabel(engine::Handle<engine::Text> label, int32_t from, int32_t to, float seconds) {
    engine::Text* text = label.Get();
    if (!text) return;
    engine::TweenRunner* tweens = text->GetWorld().GetSystem<engine::TweenRunner>();
    if (from == to || !tweens) {
        text->SetText(std::to_string(to));
        return;
    }
    // The callback holds the handle and resolves it each time, since the label may go between two
    // values and a stored pointer would dangle.
    tweens
        ->Counter(from, to, seconds,
                  [label](int value) {
                      if (engine::Text* shown = label.Get()) shown->SetText(std::to_string(value));
                  })
        .SetTarget(*text);
}

}  // namespace game
