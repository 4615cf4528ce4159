#pragma once

#include <glm/vec4.hpp>

// The one palette and type scale of every screen, for a phone held upright: sizes are logical
// pixels of the 1080x1920 screen. Screens take their colours and text sizes from here only.
namespace game::theme {

// Surfaces
inline constexpr glm::vec4 BACKGROUND{0.08f, 0.10f, 0.18f, 1.0f};       // full-screen panels
inline constexpr glm::vec4 PANEL{0.12f, 0.15f, 0.26f, 0.94f};           // cards, rows, banners
inline constexpr glm::vec4 PANEL_RAISED{0.20f, 0.22f, 0.30f, 1.0f};     // bar tracks, inactive cells
inline constexpr glm::vec4 BACKDROP{0.0f, 0.0f, 0.0f, 0.55f};           // dims the scene behind a panel
inline constexpr glm::vec4 BACKDROP_LIGHT{0.05f, 0.07f, 0.15f, 0.45f};  // over the scene, scene still readable

// Accents
inline constexpr glm::vec4 ACCENT{1.0f, 0.76f, 0.2f, 1.0f};    // the main action, bars, highlights
inline constexpr glm::vec4 POSITIVE{0.35f, 0.8f, 0.4f, 1.0f};  // continue, claim, success
inline constexpr glm::vec4 NEGATIVE{0.9f, 0.3f, 0.3f, 1.0f};   // loss, refusal
inline constexpr glm::vec4 INFO{0.55f, 0.85f, 1.0f, 1.0f};     // the player's own name and rows
inline constexpr glm::vec4 RIVAL{1.0f, 0.6f, 0.5f, 1.0f};      // the opponents' names

// Competitors: the score rows' colours, which the competitors (and their hole highlights) take
inline constexpr glm::vec4 COMPETITOR_PLAYER{0.3f, 0.7f, 1.0f, 1.0f};
inline constexpr glm::vec4 COMPETITOR_FIRST_RIVAL{1.0f, 0.42f, 0.32f, 1.0f};
inline constexpr glm::vec4 COMPETITOR_SECOND_RIVAL{0.72f, 0.5f, 1.0f, 1.0f};

// Trophies: the metals of the league trophies on the achievements screen
inline constexpr glm::vec4 TROPHY_BRONZE{0.80f, 0.50f, 0.24f, 1.0f};
inline constexpr glm::vec4 TROPHY_SILVER{0.80f, 0.83f, 0.88f, 1.0f};
inline constexpr glm::vec4 TROPHY_GOLD{1.0f, 0.80f, 0.24f, 1.0f};
inline constexpr glm::vec4 TROPHY_RUBY{0.92f, 0.30f, 0.40f, 1.0f};
inline constexpr glm::vec4 TROPHY_CRYSTAL{0.52f, 0.90f, 1.0f, 1.0f};

// Text
inline constexpr glm::vec4 TEXT{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 TEXT_SOFT{1.0f, 1.0f, 1.0f, 0.85f};      // hints and details
inline constexpr glm::vec4 TEXT_ON_ACCENT{0.1f, 0.1f, 0.1f, 1.0f};  // labels on accent and positive buttons

// Type scale
inline constexpr float TEXT_TITLE = 140.0f;   // the result of a level, the loading title
inline constexpr float TEXT_HEADING = 96.0f;  // screen titles, main buttons
inline constexpr float TEXT_LARGE = 80.0f;    // second buttons, big figures
inline constexpr float TEXT_BODY = 64.0f;     // rows, names, labels
inline constexpr float TEXT_SMALL = 48.0f;    // details, hints
inline constexpr float TEXT_CAPTION = 40.0f;  // labels in the scene

// Touch
inline constexpr float MIN_TOUCH_TARGET = 120.0f;  // the smallest side of anything the player presses

}  // namespace game::theme
