/*
 * Makes one drawn child object from a shape piece. Position and rotation are set locally, so the
 * piece follows its parent; collision is left to the caller.
 */
#include "game/Scenes/ShapePieces.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

engine::GameObject& BuildShapePiece(engine::GameObject& parent, const ShapePiece& piece, std::string name) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(piece.position);
    object.GetTransform().SetLocalEulerAngles(piece.rotation);
    object.AddComponent<engine::MeshRenderer>(piece.shape, piece.colour);
    return object;
}

}  // namespace game
