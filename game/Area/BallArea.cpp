/*
 * Forwards a highlight request to the linked highlighter, or drops it when there is none.
 */
#include "game/Area/BallArea.h"

#include "game/Area/BallAreaHighlighter.h"

namespace game {

void BallArea::HighlightArea(const glm::vec4& color) {
    if (BallAreaHighlighter* highlighter = _ballAreaHighlighter.Get()) highlighter->HighlightArea(color);
}

}  // namespace game
