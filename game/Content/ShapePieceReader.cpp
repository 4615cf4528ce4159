/*
 * Turns JSON lists of simple shapes into placed, coloured pieces, and offers the vector and colour
 * readers that the scenery and obstacle files share. For each entry the shape's name selects a row
 * of the table, which decides the sizes to read and whether the shape can collide. The finished
 * piece is then copied for repeats and mirroring, so one entry may give several pieces. Errors are
 * std::invalid_argument with the entry's place in the text, apart from those that nlohmann throws
 * itself.
 */
#include "game/Content/ShapePieceReader.h"

#include "engine/render/MeshShape.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace game {
namespace {

using engine::MeshShape;
using engine::PrimitiveType;

// One row of the table of shapes. The collides flag matters only where ReadShapePieces is told to
// accept nothing but collidable shapes as solid.
struct ShapeName {
    std::string_view name;
    PrimitiveType type;
    bool collides;
};

constexpr std::array<ShapeName, 7> SHAPES{{{"box", PrimitiveType::Box, true},
                                           {"sphere", PrimitiveType::Sphere, true},
                                           {"cylinder", PrimitiveType::Cylinder, true},
                                           {"capsule", PrimitiveType::Capsule, true},
                                           {"cone", PrimitiveType::Cone, false},
                                           {"torus", PrimitiveType::Torus, false},
                                           {"plane", PrimitiveType::Plane, false}}};

float Positive(const nlohmann::json& object, const char* key, float fallback, const std::string& where) {
    const float value = object.value(key, fallback);
    if (!(value > 0.0f))
        throw std::invalid_argument(fmt::format("{}.{} must be greater than 0, not {}", where, key, value));
    return value;
}

// Reads only the sizes that the given kind uses and leaves the rest at the defaults of MeshShape.
// Every size read must be greater than 0, whether it comes from the file or from a default.
MeshShape ReadShape(const nlohmann::json& entry, const ShapeName& kind, const std::string& where) {
    MeshShape shape;
    shape.type = kind.type;
    switch (kind.type) {
        case PrimitiveType::Box: {
            shape.size = ReadVector3(entry, "size", glm::vec3(1.0f), where);
            if (!(shape.size.x > 0.0f && shape.size.y > 0.0f && shape.size.z > 0.0f))
                throw std::invalid_argument(fmt::format("{}.size must be greater than 0", where));
            break;
        }
        case PrimitiveType::Plane: {
            // A plane takes two numbers, and the second goes to z: [4, 6] becomes 4, 0, 6. The
            // zero in y is intended, so the check below leaves y out.
            const nlohmann::json size = entry.value("size", nlohmann::json::array({1.0f, 1.0f}));
            shape.size = {size.at(0).get<float>(), 0.0f, size.at(1).get<float>()};
            if (!(shape.size.x > 0.0f && shape.size.z > 0.0f))
                throw std::invalid_argument(fmt::format("{}.size must be greater than 0", where));
            break;
        }
        case PrimitiveType::Torus:
            shape.radius = Positive(entry, "radius", shape.radius, where);
            shape.tubeRadius = Positive(entry, "tube", shape.tubeRadius, where);
            break;
        case PrimitiveType::Sphere:
            shape.radius = Positive(entry, "radius", shape.radius, where);
            break;
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
            shape.radius = Positive(entry, "radius", shape.radius, where);
            shape.height = Positive(entry, "height", shape.height, where);
            break;
        case PrimitiveType::Capsule:
            shape.radius = Positive(entry, "radius", shape.radius, where);
            // The height includes both round ends, so it cannot be less than twice the radius: a
            // radius of 0.5 needs at least 1. The radius must be read first, because the default
            // height is derived from it and leaves no straight part.
            shape.height = Positive(entry, "height", 2.0f * shape.radius, where);
            if (shape.height < 2.0f * shape.radius)
                throw std::invalid_argument(fmt::format("{}.height must be at least twice the radius", where));
            break;
    }
    shape.segments = entry.value("segments", shape.segments);
    return shape;
}

// The result refers to an element of the constant table, so it stays valid after the call. The key
// is required and the name must match exactly.
const ShapeName& FindShape(const nlohmann::json& entry, const std::string& where) {
    const std::string name = entry.at("shape").get<std::string>();
    for (const ShapeName& shape : SHAPES)
        if (shape.name == name) return shape;
    throw std::invalid_argument(fmt::format("{}.shape {} is not a shape", where, name));
}

}  // namespace

// An absent key gives the fallback, but a key that is present must hold exactly three entries; a
// malformed value is never replaced by the fallback.
glm::vec3 ReadVector3(const nlohmann::json& object, const char* key, const glm::vec3& fallback,
                      const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_array() || found->size() != 3)
        throw std::invalid_argument(fmt::format("{}.{} must be three numbers", where, key));
    return {found->at(0).get<float>(), found->at(1).get<float>(), found->at(2).get<float>()};
}

glm::vec4 ReadColour(const nlohmann::json& object, const char* key, const glm::vec4& fallback,
                     const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_array() || found->size() < 3 || found->size() > 4)
        throw std::invalid_argument(fmt::format("{}.{} must be three or four numbers", where, key));
    // With three numbers the alpha is 1, not the fallback's alpha: [0.2, 0.4, 0.6] gives an opaque
    // colour even if the fallback is transparent.
    glm::vec4 colour(1.0f);
    for (size_t i = 0; i < found->size(); ++i) {
        colour[static_cast<int>(i)] = found->at(i).get<float>();
        if (!(colour[static_cast<int>(i)] >= 0.0f && colour[static_cast<int>(i)] <= 1.0f))
            throw std::invalid_argument(fmt::format("{}.{} must lie between 0 and 1", where, key));
    }
    return colour;
}

// The flag solidShapesOnly does two things: it is the default for each piece's "solid" key, and it
// forbids solid pieces of a shape that cannot collide. An empty list is accepted and gives no
// pieces.
std::vector<ShapePiece> ReadShapePieces(const nlohmann::json& list, const std::string& where, bool solidShapesOnly) {
    if (!list.is_array()) throw std::invalid_argument(fmt::format("{} must be a list", where));
    std::vector<ShapePiece> pieces;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string at = fmt::format("{}[{}]", where, i);
        const ShapeName& kind = FindShape(entry, at);
        ShapePiece piece;
        piece.shape = ReadShape(entry, kind, at);
        piece.position = ReadVector3(entry, "position", piece.position, at);
        piece.rotation = ReadVector3(entry, "rotation", piece.rotation, at);
        piece.colour = ReadColour(entry, "colour", piece.colour, at);
        piece.solid = entry.value("solid", solidShapesOnly);
        // Because pieces are solid by default in this mode, a cone, torus or plane must state
        // "solid": false to be accepted.
        if (solidShapesOnly && piece.solid && !kind.collides)
            throw std::invalid_argument(
                fmt::format("{}: a solid piece must be a box, sphere, cylinder or capsule", at));

        // Without a repeat these values give a single copy at the piece's own position.
        int count = 1;
        glm::vec3 step(0.0f);
        if (const auto repeat = entry.find("repeat"); repeat != entry.end()) {
            count = repeat->value("count", 1);
            step = ReadVector3(*repeat, "step", step, at + ".repeat");
            if (count < 1) throw std::invalid_argument(fmt::format("{}.repeat.count must be at least 1", at));
        }
        const bool mirror = entry.value("mirror", false);
        for (int copy = 0; copy < count; ++copy) {
            ShapePiece placed = piece;
            // Copy 0 stays in place and each further one moves by one more step. A piece at x 1
            // with a step of 2 in x and a count of 3 stands at 1, 3 and 5. With mirroring the list
            // holds x 1, -1, 3, -3, 5, -5, each copy directly followed by its reflection.
            placed.position += static_cast<float>(copy) * step;
            // Stored before the mirroring, which changes placed itself.
            pieces.push_back(placed);
            if (!mirror) continue;
            // Mirrored across x = 0: turns about y and z go the other way.
            placed.position.x = -placed.position.x;
            // The turn about x stays as it is: a rotation of 10, 20, 30 becomes 10, -20, -30.
            placed.rotation.y = -placed.rotation.y;
            placed.rotation.z = -placed.rotation.z;
            pieces.push_back(placed);
        }
    }
    return pieces;
}

}  // namespace game
