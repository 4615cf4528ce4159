#pragma once

#include <glm/vec4.hpp>

namespace game {

// What marks a ball skin besides its colour; the accent colour draws it.
enum class BallPattern {
    Solid,   // one colour
    Stripe,  // a band around the equator
    Rings,   // two crossing bands
    Dots,    // six round spots
    Spot,    // one large disc, like a numbered ball
};

// How a ball skin looks: colours are RGBA, each 0..1.
struct BallSkinLook {
    glm::vec4 base{1.0f};
    glm::vec4 accent{1.0f};
    BallPattern pattern = BallPattern::Solid;
};

// The figure of a character built from primitives.
enum class BodyShape {
    Round,  // capsule body, sphere head
    Robot,  // box body, box head
};

// What a character wears on its head, in its limbs' colour.
enum class Headwear { None, Cone, TopHat, Crown, Antenna, Band };

// How a character built from primitives looks: colours are RGBA, each 0..1.
struct CharacterLook {
    glm::vec4 body;
    glm::vec4 head;
    glm::vec4 limbs;
    float heightScale = 1.0f;  // 1: about 1.75 m
    Headwear headwear = Headwear::None;
    float build = 1.0f;  // width of body and arms; 1: the standard figure
    BodyShape shape = BodyShape::Round;
};

}  // namespace game
