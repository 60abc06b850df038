/*
 * Nests a vertical list in a horizontal pager and checks which of the two takes a drag that begins
 * on the list. Pointer events are injected at the centre of the screen, where the list covers the
 * pager's view. The direction of the first movement decides, and the other scroll rect must stay
 * still until the pointer is released. A plain press is checked too, since it has to stop both.
 */
#include "framework/ui/sub_scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_scene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using ui_test::At;
using ui_test::Placement;

// A vertical list filling the first page of a horizontal pager, both 600 × 600 in the middle of the
// screen: the pager's content is three pages wide, the list's three pages tall.
class FrameworkSubScrollRect : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& pagerView = ui.Add<engine::Image>("Pager", canvas, At({0, 0}, {600, 600}));
    engine::ScrollRect& pager = pagerView.GetGameObject().AddComponent<engine::ScrollRect>();
    // Stretched to the view's height and fixed to its left edge, so the content lies at x = 0 on
    // the first page.
    RectTransform& pagerContent =
        ui.Element("PagerContent", pagerView, Placement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1800, 0}});
    engine::Image& listView =
        ui.Add<engine::Image>("List", pagerContent, Placement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {600, 600}});
    Quillon::UI::SubScrollRect& list = listView.GetGameObject().AddComponent<Quillon::UI::SubScrollRect>();
    // Stretched to the list's width and hung from its top edge, so scrolling further down the list
    // raises y.
    RectTransform& listContent =
        ui.Element("ListContent", listView, Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1800}});
    const Vector2 centre{540.0f, 960.0f};

    void SetUp() override {
        pager.SetContent(pagerContent.SelfRef<RectTransform>());
        // Each scroll rect keeps one axis only, so a movement along the wrong axis would show as
        // no movement at all.
        pager.SetVertical(false);
        list.SetContent(listContent.SelfRef<RectTransform>());
        list.SetHorizontal(false);
        ui.Step();
    }
};

TEST_F(FrameworkSubScrollRect, ADragAcrossTheListMovesThePagerAndADragAlongItScrollsTheList) {
    struct DragCase {
        const char* what;
        Vector2 first;
        Vector2 second;
        float pagerX;
        float listY;
    };
    const DragCase cases[] = {
        {"mainly horizontal", {-40, 5}, {-100, 30}, -60.0f, 0.0f},
        {"mainly vertical", {5, 40}, {-30, 100}, 0.0f, 60.0f},
    };
    // The first movement passes the threshold and settles who owns the drag; the content then
    // moves by what follows it. Going from -40 to -100 across moves the pager by -60, and from 40
    // to 100 upward moves the list by 60. The smaller part along the other axis is dropped.
    for (const DragCase& c : cases) {
        // Both contents return to their origin, because a case leaves its owner displaced by 60.
        pagerContent.SetAnchoredPosition({0, 0});
        listContent.SetAnchoredPosition({0, 0});
        ASSERT_TRUE(ui.events.InjectPointerDown(centre));
        ui.events.InjectPointerMove(centre + c.first);
        ui.events.InjectPointerMove(centre + c.second);
        EXPECT_FLOAT_EQ(pagerContent.AnchoredPosition().x, c.pagerX) << c.what;
        EXPECT_FLOAT_EQ(listContent.AnchoredPosition().y, c.listY) << c.what;
        // The expected offsets double as the expected owner: the one that moved must be dragging
        // and the other must not.
        EXPECT_EQ(pager.IsDragging(), c.pagerX != 0.0f) << c.what;
        EXPECT_EQ(list.IsDragging(), c.listY != 0.0f) << c.what;
        ui.events.InjectPointerUp(centre + c.second);
        EXPECT_FALSE(pager.IsDragging()) << c.what << ": the end reaches whoever had the drag";
        EXPECT_FALSE(list.IsDragging()) << c.what;
    }
}

TEST_F(FrameworkSubScrollRect, APressOnTheListStopsTheGlidingPagerToo) {
    pager.SetVelocity({500, 0});
    list.SetVelocity({0, 500});
    // No movement follows, so the press alone has to clear both velocities, although it lands on
    // the list.
    ASSERT_TRUE(ui.events.InjectPointerDown(centre));
    EXPECT_EQ(pager.Velocity(), Vector2(0.0f));
    EXPECT_EQ(list.Velocity(), Vector2(0.0f));
}

} // namespace
