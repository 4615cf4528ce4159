/*
 * Sends simulated pointer samples through the UI system and checks which object gets the press,
 * release, click and drag events. Tests build widgets on the fixture's canvas, call Activate, send
 * input, then compare click counters or a journal of events. The topmost graphic under the pointer
 * is found first, and each event then goes to a handler on that object or above it. Positions rest
 * on a 1080 x 1920 screen, whose centre is {540, 960}.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// Records every pointer event it receives as "<label>.<event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Keeps a pointer to the caller's journal, not a copy, so the test sees entries as they are
    // made; the label tells probes apart within one log.
    PointerProbe(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

    void OnPointerDown(const PointerEventData&) override { Record("down"); }
    void OnPointerUp(const PointerEventData&) override { Record("up"); }
    void OnPointerClick(const PointerEventData&) override { Record("click"); }
    // Also saves the press position, so a test can tell it from the point where the threshold was
    // crossed.
    void OnBeginDrag(const PointerEventData& data) override {
        Record("begin");
        lastPressPosition = data.pressPosition;
    }
    void OnDrag(const PointerEventData& data) override {
        Record("drag");
        deltas.push_back(data.delta);
    }
    void OnEndDrag(const PointerEventData&) override { Record("end"); }
    // Enable and disable entries share the journal with pointer events, so a test that wants
    // pointer events alone must clear it after Activate.
    void OnDisable() override { Record("disable"); }
    void OnEnable() override { Record("enable"); }

    std::vector<glm::vec2> deltas;
    glm::vec2 lastPressPosition{0.0f};

private:
    void Record(const char* what) { _journal->push_back(_label + "." + what); }
    Journal* _journal;
    std::string _label;
};

class PointerRouting : public UiFixture {};

// The lower button covers x 340 to 740 and the upper one, shifted by 200, covers x 540 to 940.
// They overlap from 540 to 740, where the button made later must win.
TEST_F(PointerRouting, LaterSiblingOnTopReceivesTheClickThroughItsLabel) {
    ui::ButtonWidget below = ui::MakeButton(canvas, "Below", ui::Layout::Centered({400, 200}), "Below");
    ui::ButtonWidget above = ui::MakeButton(canvas, "Above", ui::Layout::Centered({400, 200}, {200, 0}), "Above");
    int belowClicks = 0;
    int aboveClicks = 0;
    CountClicks(below.button, belowClicks);
    CountClicks(above.button, aboveClicks);
    Activate();

    Tap({600, 960});  // where both overlap, on the upper one's label
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_TRUE(ui.IsPointerOverUi());

    Tap({360, 960});  // the part of the lower one left uncovered
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(aboveClicks, 1);

    // Outside both buttons there is no graphic to hit, so the canvas alone doesn't count as UI
    // under the pointer.
    Tap({100, 100});
    EXPECT_FALSE(ui.IsPointerOverUi());
}

// The cover has no click handler, yet the press stops there: events go up from the graphic that
// was hit, not on to whatever lies beneath it. Being half transparent makes no difference.
TEST_F(PointerRouting, HitGraphicBlocksUnlessItsGroupLetsThePointerThrough) {
    ui::ButtonWidget button = ui::MakeButton(canvas, "Button", ui::Layout::Centered({400, 200}), "Go");
    Image& cover = ui::MakeImage(canvas, "Cover", ui::Layout::Fill(), glm::vec4(0, 0, 0, 0.5f));
    int clicks = 0;
    CountClicks(button.button, clicks);
    Activate();

    Tap({540, 960});
    EXPECT_EQ(clicks, 0) << "the cover on top takes the press";
    EXPECT_EQ(ui.Raycast({540, 960}), &cover);

    // The group is added after a tap has already been routed, so its setting must take effect on a
    // live canvas.
    cover.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// The canvas must not go on using an outdated set of graphics, so Raycast follows the changes with
// no world update in between. The first Raycast makes sure a lookup has already happened; it finds
// nothing because a panel, although it fills the screen, has no graphic.
TEST_F(PointerRouting, CanvasFindsGraphicsAddedOrShownAfterItsFirstLookup) {
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Fill());
    Activate();
    EXPECT_EQ(ui.Raycast({540, 960}), nullptr);

    Image& added = ui::MakeImage(panel, "Added", ui::Layout::Centered({400, 200}), glm::vec4(1.0f));
    EXPECT_EQ(ui.Raycast({540, 960}), &added);
    // Made on the canvas after the panel, so while shown it lies above the panel's child.
    Image& hidden = ui::MakeImage(canvas, "Hidden", ui::Layout::Centered({400, 200}), glm::vec4(1.0f));
    hidden.GetGameObject().SetActive(false);
    EXPECT_EQ(ui.Raycast({540, 960}), &added);
    hidden.GetGameObject().SetActive(true);
    EXPECT_EQ(ui.Raycast({540, 960}), &hidden);
    hidden.SetEnabled(false);
    EXPECT_EQ(ui.Raycast({540, 960}), &added);
    // hidden is still disabled at this point, so once added is destroyed nothing is left to hit.
    // The lookup must leave it out straight away.
    world.Destroy(added.GetGameObject());
    EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
}

// Both buttons cover the same rectangle, so the canvas order alone decides. Overlay has 10 and the
// fixture's canvas gets 20, which gives the tap to the button called Low.
TEST_F(PointerRouting, HigherSortOrderCanvasIsOnTop) {
    Canvas& overlay = ui::MakeCanvas(scene, "Overlay", 10);
    ui::ButtonWidget low = ui::MakeButton(canvas, "Low", ui::Layout::Centered({400, 200}), "Low");
    ui::ButtonWidget high = ui::MakeButton(overlay, "High", ui::Layout::Centered({400, 200}), "High");
    int lowClicks = 0;
    int highClicks = 0;
    CountClicks(low.button, lowClicks);
    CountClicks(high.button, highClicks);
    canvas.SetSortOrder(20);  // created first and now sorted above
    Activate();

    Tap({540, 960});
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 0);
    // Draw order runs from bottom to top, so the canvas that wins the hit comes last.
    EXPECT_EQ(ui.CanvasesInDrawOrder(), (std::vector<Canvas*>{&overlay, &canvas}));
}

// Button A covers x 140 to 340 and B covers x 740 to 940, so the two points used are their
// centres. The sum of both counters catches a click on either one.
TEST_F(PointerRouting, ClickNeedsPressAndReleaseOnTheSameButton) {
    ui::ButtonWidget a = ui::MakeButton(canvas, "A", ui::Layout::Centered({200, 200}, {-300, 0}), "A");
    ui::ButtonWidget b = ui::MakeButton(canvas, "B", ui::Layout::Centered({200, 200}, {300, 0}), "B");
    int aClicks = 0;
    int bClicks = 0;
    CountClicks(a.button, aClicks);
    CountClicks(b.button, bClicks);
    Activate();

    Down({240, 960});
    Up({840, 960});
    EXPECT_EQ(aClicks + bClicks, 0);

    Down({240, 960});
    // This sample comes between the press and the Up, so when Up arrives there is no open press
    // left for it to complete, even though it is on the same button.
    ui.ProcessPointer(PointerSample{{240, 960}, false, false, false});  // release never reported
    Up({240, 960});
    EXPECT_EQ(aClicks, 0) << "a lost release ends the press without a click";
}

// One way to stop a button from firing. The callback gets the fixture, the button and its parent
// panel because cases act on different ones; the name becomes part of the test's name.
struct SilencedCase {
    const char* name;
    std::function<void(UiFixture&, ui::ButtonWidget&, RectTransform& panel)> silence;
};

class SilencedButton : public UiFixture, public ::testing::WithParamInterface<SilencedCase> {};

// The button is silenced after Activate, so each case has to work on a live UI. The tap hits the
// button's centre and would click it if the case had no effect.
TEST_P(SilencedButton, DoesNotFire) {
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Fill());
    ui::ButtonWidget button = ui::MakeButton(panel, "Button", ui::Layout::Centered({400, 200}), "Go");
    int clicks = 0;
    CountClicks(button.button, clicks);
    Activate();

    GetParam().silence(*this, button, panel);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}

// The cases act at different levels: the button's object, its parent panel, the button component,
// a group and the listener. The panel cases show that state set on a parent reaches the button
// below it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilencedButton,
    ::testing::Values(SilencedCase{"ObjectInactive",
                                   [](UiFixture&, ui::ButtonWidget& b, RectTransform&) { b.object.SetActive(false); }},
                      SilencedCase{"PanelInactive", [](UiFixture&, ui::ButtonWidget&,
                                                       RectTransform& p) { p.GetGameObject().SetActive(false); }},
                      SilencedCase{"NotInteractable", [](UiFixture&, ui::ButtonWidget& b,
                                                         RectTransform&) { b.button.SetInteractable(false); }},
                      SilencedCase{"ComponentDisabled",
                                   [](UiFixture&, ui::ButtonWidget& b, RectTransform&) { b.button.SetEnabled(false); }},
                      SilencedCase{"GroupNotInteractable",
                                   [](UiFixture&, ui::ButtonWidget&, RectTransform& p) {
                                       // The group goes on the panel and not on the button, so the
                                       // button has to heed a group further up.
                                       p.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
                                   }},
                      SilencedCase{"ListenerRemoved", [](UiFixture& fixture, ui::ButtonWidget&,
                                                         RectTransform&) { fixture.StopCountingClicks(); }}),
    [](const ::testing::TestParamInfo<SilencedCase>& info) { return std::string(info.param.name); });

TEST_F(PointerRouting, HidingAPanelDisablesItsComponentsAndSilencesItsButtons) {
    Journal journal;
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Fill());
    panel.GetGameObject().AddComponent<PointerProbe>(journal, "panel");
    ui::ButtonWidget button = ui::MakeButton(panel, "Button", ui::Layout::Centered({400, 200}), "Go");
    int clicks = 0;
    CountClicks(button.button, clicks);
    Activate();
    // Drops what set-up recorded, so that the journal below starts with the hiding of the panel.
    journal.clear();

    // The tap while hidden must leave nothing between panel.disable and panel.enable. The later
    // tap gives no panel.click either, although the probe handles clicks, because the button is
    // nearer.
    panel.GetGameObject().SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsPointerOverUi());

    panel.GetGameObject().SetActive(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // Each kind of event bubbles to its own nearest handler: the click to the button, the press
    // and release on to the panel.
    EXPECT_EQ(journal, (Journal{"panel.disable", "panel.enable", "panel.down", "panel.up"}));
}

// One image fills the screen and carries the probe, so each position used below hits the same
// handler and the journal shows only the order of events.
class DragRouting : public UiFixture {
protected:
    void SetUp() override {
        Image& area = ui::MakeImage(canvas, "Area", ui::Layout::Fill(), glm::vec4(1));
        probe = &area.GetGameObject().AddComponent<PointerProbe>(journal, "area");
        Activate();
        // Must come after Activate, or the tests would find an area.enable entry ahead of their
        // own events.
        journal.clear();
    }

    Journal journal;
    PointerProbe* probe = nullptr;
};

// The hold at x 505 is 5 pixels from the press, under the threshold; the one at 512 is 12 away and
// starts the drag. That one sample gives both begin and drag, with a delta of 7 because it counts
// from the previous sample (512 - 505) and not from the press. Repeating {512, 500} adds no event,
// and the next move gives {8, -10}. On release, up comes before end and no click follows.
TEST_F(DragRouting, BeginsPastTheThresholdThenDragsOnMovementAndEndsWithoutAClick) {
    Down({500, 500});
    Hold({505, 500});
    EXPECT_EQ(journal, (Journal{"area.down"})) << "below the threshold nothing drags";

    Hold({512, 500});
    Hold({512, 500});
    Hold({520, 490});
    Up({520, 490});
    EXPECT_EQ(journal, (Journal{"area.down", "area.begin", "area.drag", "area.drag", "area.up", "area.end"}));
    EXPECT_EQ(probe->deltas, (std::vector<glm::vec2>{{7, 0}, {8, -10}}));
    EXPECT_EQ(probe->lastPressPosition, glm::vec2(500, 500));
}

// The move {3, -4} is 5 pixels long, so a slightly unsteady press still counts as a click.
TEST_F(DragRouting, PressWithoutMovementClicks) {
    Down({500, 500});
    Hold({503, 496});
    Up({503, 496});
    EXPECT_EQ(journal, (Journal{"area.down", "area.up", "area.click"}));
}

// The hold at 520 gives begin and drag together. Once the probe is disabled, neither the next move
// nor the release reaches it, so there is no up and no end. A handler that keeps drag state can't
// count on OnEndDrag to clear it.
TEST_F(DragRouting, DisablingTheDraggedObjectStopsItsEvents) {
    Down({500, 500});
    Hold({520, 500});
    probe->SetEnabled(false);
    Hold({540, 500});
    Up({540, 500});
    EXPECT_EQ(journal, (Journal{"area.down", "area.begin", "area.drag", "area.disable"}));
}

}  // namespace
}  // namespace engine::test
