/*
 * Sets icons on a view inside a 200 by 200 cell and inspects the images it creates: their colours,
 * bounds and raycast setting, and that a new icon removes the old drawing. The view adds its
 * drawing as a child of the cell, so tests reach the shapes through Drawing and count the cell's
 * children.
 */
#include "tests/engine/ui/UiFixture.h"

#include "game/Inventory/UI/ItemIconView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::test {
namespace {

class ItemIconViewTest : public engine::test::UiFixture {
protected:
    ItemIconViewTest()
        : cell(engine::ui::MakeImage(canvas, "Cell", engine::ui::Layout::Centered({200, 200}), glm::vec4(1.0f))),
          view(cell.GetGameObject().AddComponent<ItemIconView>()) {
        Activate();
    }
    std::vector<engine::Image*> Shapes() const { return view.Drawing()->GetComponentsInChildren<engine::Image>(); }

    // Must stay before view: members are initialised in declaration order, and view is added to
    // the cell's object.
    engine::Image& cell;
    ItemIconView& view;
};

TEST_F(ItemIconViewTest, DrawsInsideTheCellInTheLooksColoursAndLetsPressesThrough) {
    ItemIcon ball;
    ball.ball = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, BallPattern::Dots};
    view.SetIcon(ball);
    const std::vector<engine::Image*> shapes = Shapes();
    // Fatal, because the first and last shapes are read next; the ball comes first and a dot last.
    ASSERT_GE(shapes.size(), 6u) << "the ball, its highlight and five dots";
    EXPECT_EQ(shapes[0]->Colour(), ball.ball.base);
    EXPECT_EQ(shapes.back()->Colour(), ball.ball.accent);
    const engine::UiRect area = cell.GetRectTransform()->ScreenRect();
    for (const engine::Image* shape : shapes) {
        EXPECT_FALSE(shape->IsRaycastTarget());
        const engine::UiRect rect = shape->GetRectTransform()->ScreenRect();
        EXPECT_GE(rect.min.x, area.min.x - 1e-3f);
        EXPECT_LE(rect.Max().y, area.Max().y + 1e-3f);
    }
}

TEST_F(ItemIconViewTest, ANewIconReplacesThePreviousDrawing) {
    ItemIcon figure;
    figure.kind = ItemType::CharacterSkin;
    figure.character.headwear = Headwear::TopHat;
    view.SetIcon(figure);
    engine::GameObject* first = view.Drawing();
    view.SetIcon(ItemIcon{});
    // The replaced drawing is still a child until destroyed objects are flushed, so the count is
    // taken afterwards.
    world.FlushDestroyed();
    EXPECT_NE(view.Drawing(), first);
    EXPECT_EQ(cell.GetGameObject().ChildCount(), 1u);
}

}  // namespace
}  // namespace game::test
