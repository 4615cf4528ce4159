/*
 * Gives holes and collectibles one interface, so that a trigger can ask for a value and a flash
 * without knowing which kind it has. The value is fixed at construction, and the link to the
 * highlighter lives in the base class.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace game {

class BallAreaHighlighter;

// What a hole or a collectible pays.
class BallArea : public engine::Component {
public:
    virtual int32_t GetValue() const = 0;
    void HighlightArea(const glm::vec4& color);
    // May be null, so callers test it before use.
    BallAreaHighlighter* Highlighter() const { return _ballAreaHighlighter.Get(); }

protected:
    explicit BallArea(engine::Handle<BallAreaHighlighter> highlighter) : _ballAreaHighlighter(highlighter) {}

private:
    engine::Handle<BallAreaHighlighter> _ballAreaHighlighter;
};

// A hole.
class BallScoreArea final : public BallArea {
public:
    // With the default empty handle the area still pays its value but does not flash.
    BallScoreArea(int32_t ballScore, engine::Handle<BallAreaHighlighter> highlighter = {})
        : BallArea(highlighter), ballScore(ballScore) {}
    int32_t GetValue() const override { return ballScore; }

private:
    int32_t ballScore;
};

// A collectible.
class BallCurrencyArea final : public BallArea {
public:
    BallCurrencyArea(int32_t currencyValue, engine::Handle<BallAreaHighlighter> highlighter = {})
        : BallArea(highlighter), _currencyValue(currencyValue) {}
    int32_t GetValue() const override { return _currencyValue; }

private:
    int32_t _currencyValue;
};

}  // namespace game
