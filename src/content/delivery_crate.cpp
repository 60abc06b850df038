/*
 * Turns each crate design into scene objects: a body and a hinged lid, a landing point for items,
 * a canvas for counters and a stop point. The functions here only build and wire; the running
 * behaviour belongs to the game components, above all game::DeliveryCrate, which is given
 * references to the receiver, the canvas, the counter template and the stop point. The closing lid
 * is hooked on from outside, through that component's OnFinishedEvent. The body and lid meshes are
 * built once and shared by all crates.
 */
#include "content/delivery_crate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "content/hud_elements.h"
#include "content/low_poly_models.h"
#include "content/mesh_shaping.h"
#include "content/model_parts.h"
#include "content/palette.h"
#include "content/stop_point_look.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/buildings/delivery_crate.h"
#include "game/effects/look_to_camera.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/interaction/stop_point.h"
#include "game/screens/required_item_display.h"
#include "game/transfer/item_receiver.h"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;
using MeshShaping::Merged;
using MeshShaping::Place;
using MeshShaping::Transformed;
namespace Build = engine::MeshBuilder;

// The crate's size in world units; it faces +Z, where its stop point is.
constexpr float Width = 1.3f;
constexpr float Depth = 1.0f;
constexpr float WallHeight = 0.8f;
// Thickness of the walls, the floor and the lid. The posts, slats and front band are sized from it
// too, so changing it reshapes the whole crate.
constexpr float Board = 0.1f;
// The lid leans back past upright while the crate waits, and swings shut when it is full.
constexpr float OpenLidAngle = -110.0f;
constexpr float CloseSeconds = 0.45f;
// From the crate's centre to its stop point's, so that the point's ring lies clear of the crate.
constexpr float StopPointDistance = 0.5f * Depth + StopPointRadius + 0.2f;

// The counters: canvas units, 100 to the world unit, sized to read at 540 × 960.
constexpr float CanvasHeightAbove = 2.6f;
// IconArea takes 100 of these 210 units, which leaves 110 for the count or the 80-unit tick.
constexpr float CounterWidth = 210.0f;
constexpr float CounterHeight = 110.0f;
constexpr float CounterPadding = 10.0f;
constexpr float IconSize = 88.0f;
// The count and the tick share the part right of the icon.
constexpr float IconArea = IconSize + 12.0f;
constexpr float TickSize = 80.0f;
constexpr int CountFontSize = 68;
constexpr engine::Color CounterBackground{0.12f, 0.1f, 0.09f, 0.62f};

// Moves the box inside the mesh itself rather than through an object, so that many boxes can be
// merged into one mesh.
engine::Mesh BoxAt(const Vector3& size, const engine::Color& color, const Vector3& center) {
    return Transformed(Build::Box(size, color), Place(center));
}

// The static builds the mesh on the first call; later calls share it. The crate's origin is the
// middle of its underside, so y = 0 is the ground.
Models::SharedMesh CrateBody() {
    static const Models::SharedMesh mesh = [] {
        const float wallY = WallHeight * 0.5f;
        // Half the depth less half a board puts the wall's outer face flush with the floor's edge:
        // wallZ is 0.45 and the face lies at 0.5.
        const float wallZ = (Depth - Board) * 0.5f;
        const float wallX = (Width - Board) * 0.5f;
        const float post = Board * 1.5f;
        // The posts stick out a little, so that their faces do not coincide with the walls'. With
        // post at 0.15, postX is 0.65 - 0.06 = 0.59 and the outer face lies at 0.665, 0.015 beyond
        // the wall.
        const float postX = Width * 0.5f - post * 0.4f;
        const float postZ = Depth * 0.5f - post * 0.4f;
        // Half of the extra 0.06 goes into the centre's height, so a post still starts at the
        // ground. Its top ends at 0.86, inside the shut lid, which fills 0.8 to 0.9.
        auto corner = [&](float x, float z) {
            return BoxAt({post, WallHeight + 0.06f, post}, Palette::Door, {x, wallY + 0.03f, z});
        };
        // Parts laid on a face stand slightly off it so that they show. The front band, 0.04 deep
        // and centred at z = 0.51, reaches 0.53, past the wall at 0.5 and the posts at 0.515; the
        // dark sheet lies directly on the floor board.
        engine::Mesh body = Merged({
            BoxAt({Width, Board, Depth}, Palette::Plank, {0.0f, Board * 0.5f, 0.0f}),
            BoxAt({Width, WallHeight, Board}, Palette::Plank, {0.0f, wallY, wallZ}),
            BoxAt({Width, WallHeight, Board}, Palette::Plank, {0.0f, wallY, -wallZ}),
            BoxAt({Board, WallHeight, Depth}, Palette::Plank, {wallX, wallY, 0.0f}),
            BoxAt({Board, WallHeight, Depth}, Palette::Plank, {-wallX, wallY, 0.0f}),
            // The shadowed inside, seen through the open top.
            BoxAt({Width - 2.0f * Board, 0.02f, Depth - 2.0f * Board}, Palette::Bark, {0.0f, Board + 0.01f, 0.0f}),
            // A band across the front, where the player sees it.
            BoxAt({Width + 0.02f, Board, Board * 0.4f}, Palette::Door,
                  {0.0f, WallHeight * 0.55f, Depth * 0.5f + 0.01f}),
            corner(postX, postZ),
            corner(-postX, postZ),
            corner(postX, -postZ),
            corner(-postX, -postZ),
        });
        body.SetName("Delivery Crate");
        return std::make_shared<const engine::Mesh>(std::move(body));
    }();
    return mesh;
}

// Hinged at its own origin, along its back edge: it reaches forward (+Z) from there.
Models::SharedMesh CrateLid() {
    static const Models::SharedMesh mesh = [] {
        // An overhang of 0.03 on each side, enough to cover the posts, which stick out by 0.015.
        const float lidWidth = Width + 0.06f;
        const float lidDepth = Depth + 0.06f;
        // Half a board thick and centred at 1.2 boards, a slat spans 0.095 to 0.145. It sinks
        // 0.005 into the lid's top, so no gap shows between them.
        const Vector3 slat{lidWidth, Board * 0.5f, Board * 1.2f};
        engine::Mesh lid = Merged({
            BoxAt({lidWidth, Board, lidDepth}, Palette::Plank, {0.0f, Board * 0.5f, lidDepth * 0.5f}),
            BoxAt(slat, Palette::Door, {0.0f, Board * 1.2f, lidDepth * 0.25f}),
            BoxAt(slat, Palette::Door, {0.0f, Board * 1.2f, lidDepth * 0.75f}),
        });
        lid.SetName("Delivery Crate Lid");
        return std::make_shared<const engine::Mesh>(std::move(lid));
    }();
    return mesh;
}

// One counter: the item's icon on the left, the remaining count or the tick on the right. It pulses
// with each count that lands.
engine::Template CounterTemplate() {
    // The template holds a build function, not a finished object. All it wires comes from the root
    // it is handed, so each counter refers to its own icon, count and pulse.
    return {"Required Item", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta({CounterWidth, CounterHeight});
                auto& pulse = root.AddComponent<game::ScaleHighlightAnimation>();
                pulse.body = root.SelfRef();
                auto& display = root.AddComponent<game::RequiredItemDisplay>();
                const engine::Color white = engine::Color::White();
                const Vector2 left{0.0f, 0.5f};
                // Centred in IconArea: 50 units from the left edge, with 6 to spare on either side
                // of the icon.
                const ElementPlace iconPlace{left, left, {IconSize, IconSize}, {0.5f, 0.5f}, {IconArea * 0.5f, 0.0f}};
                display.icon = AddPicture(root, "Icon", iconPlace, "", white).SelfRef<engine::Image>();
                // Stretched over the whole counter, then made 100 units narrower and moved 50 to
                // the right: the left edge moves in by 100 while the right edge stays where it
                // was.
                const ElementPlace countPlace{{0.0f, 0.0f}, {1.0f, 1.0f}, {-IconArea, 0.0f}, {0.5f, 0.5f},
                                              {IconArea * 0.5f, 0.0f}};
                engine::Text& count = AddLabel(root, "Count", countPlace, {CountFontSize});
                display.countText = count.SelfRef<engine::Text>();
                const ElementPlace tickPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {TickSize, TickSize}};
                // The tick is a child of the count's object, so it is centred in the part right of
                // the icon and not in the whole counter.
                display.approvalImage =
                    AddPicture(count.GetGameObject(), "Tick", tickPlace, "check", white).SelfRef<engine::Image>();
            }};
}

// A world-space canvas over the crate that turns to the camera, with a row of counters laid out in it.
engine::GameObject& BuildCounters(engine::GameObject& crate, game::DeliveryCrate& requirement,
                                  std::size_t itemCount) {
    engine::GameObject& canvasObject = crate.GetScene().CreateGameObject("Counters", &crate.GetTransform());
    canvasObject.GetTransform().SetLocalPosition({0.0f, CanvasHeightAbove, 0.0f});
    auto& rect = canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace).SetSortingOrder(1);
    const float counters = static_cast<float>(itemCount);
    // One gap before each counter and one after the last: two counters need 2 × 210 + 3 × 10 = 450
    // units.
    const float width = counters * CounterWidth + (counters + 1.0f) * CounterPadding;
    rect.SetSizeDelta({width, CounterHeight + 2.0f * CounterPadding});
    auto& background = canvasObject.AddComponent<engine::Image>();
    background.SetColor(CounterBackground);
    // The backdrop is decoration only, so it stays out of pointer hit tests.
    background.SetRaycastTarget(false);
    auto& row = canvasObject.AddComponent<engine::HorizontalLayoutGroup>();
    // Padding and spacing must stay the CounterPadding that the width above was worked out with,
    // or the counters no longer fill the canvas exactly.
    row.SetPadding({CounterPadding, CounterPadding, CounterPadding, CounterPadding});
    row.SetSpacing(CounterPadding);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    canvasObject.AddComponent<game::LookToCamera>();
    // No counter is made here: the requirement gets the row to fill and the template to fill it
    // from.
    requirement.layoutRect = rect.SelfRef<engine::RectTransform>();
    requirement.displayTemplate = CounterTemplate();
    return canvasObject;
}

// The lid swings shut and the crate pulses; a crate finished before is shown shut at once.
void AddFinishedLook(engine::GameObject& crate, engine::GameObject& lid, game::DeliveryCrate& requirement) {
    auto& pulse = crate.AddComponent<game::ScaleHighlightAnimation>();
    pulse.body = crate.SelfRef();
    pulse.target = Vector3(1.18f);
    // The listener holds refs and looks them up when it runs, because the lid or the crate may be
    // gone by then and a plain reference would dangle.
    const engine::Ref<engine::GameObject> lidRef = lid.SelfRef();
    const engine::Ref<game::ScaleHighlightAnimation> pulseRef = pulse.SelfRef<game::ScaleHighlightAnimation>();
    requirement.OnFinishedEvent.AddListener([lidRef, pulseRef](bool justNow) {
        engine::GameObject* shut = lidRef.Get();
        if (shut == nullptr) {
            return;
        }
        if (!justNow) {
            // Zero is the shut pose, since the lid's mesh reaches forward from its hinge, level
            // with the wall tops.
            shut->GetTransform().SetLocalEulerAngles(Vector3(0.0f));
            return;
        }
        (void)engine::TweenManager::Get()
            .LocalRotate(shut->GetTransform(), Vector3(0.0f), CloseSeconds)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([pulseRef] {
                // The pulse starts only once the lid has swung shut, and is looked up again
                // because the crate may have vanished during the swing.
                if (game::ScaleHighlightAnimation* done = pulseRef.Get()) {
                    done->Play();
                }
            });
    });
}

// Builds one crate. The lid, the receiver and the stop point are made here so that their refs can
// be handed to the requirement and to AddFinishedLook, which therefore comes last.
void BuildDeliveryCrate(engine::Scene& scene, engine::GameObject& parent, const DeliveryCrateDesign& design) {
    engine::GameObject& crate = scene.CreateGameObject("Delivery Crate " + design.Key, &parent.GetTransform());
    crate.GetTransform().SetPosition(PlacementPosition(design.Placement, Models::TileRadius));
    crate.GetTransform().SetEulerAngles({0.0f, design.Placement.yaw, 0.0f});
    AddModelPart(crate, "Body", CrateBody());
    // The hinge lies 0.03 behind the back wall, at z = -0.53. The lid is 1.06 deep, so when shut
    // it ends at +0.53 and overhangs front and back alike.
    engine::GameObject& lid = AddModelPart(crate, "Lid", CrateLid(), {0.0f, WallHeight, -Depth * 0.5f - 0.03f});
    lid.GetTransform().SetLocalEulerAngles({OpenLidAngle, 0.0f, 0.0f});

    // Flights land in the open top.
    engine::GameObject& landing = scene.CreateGameObject("Receiver", &crate.GetTransform());
    landing.GetTransform().SetLocalPosition({0.0f, WallHeight, 0.0f});
    auto& receiver = landing.AddComponent<game::ItemReceiver>();
    // Each landing plays its item's collection sound.
    receiver.receivedItemSound = landing.AddComponent<engine::AudioSource>().SelfRef<engine::AudioSource>();

    auto& requirement = crate.AddComponent<game::DeliveryCrate>();
    requirement.key = design.Key;
    requirement.requiredItems = design.RequiredItems;
    requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    // The canvas is sized for one counter per required item, so the count passed must be that of
    // the same list the requirement gets.
    requirement.canvas = BuildCounters(crate, requirement, design.RequiredItems.size()).SelfRef();
    const game::StopPoint& point =
        BuildStopPoint(crate, game::StopPointType::ItemRequirement, {0.0f, 0.0f, StopPointDistance});
    requirement.stopPoint = point.GetGameObject().SelfRef();
    AddFinishedLook(crate, lid, requirement);
}

} // namespace

void BuildDeliveryCrates(engine::Scene& scene, const DesignData& design) {
    engine::GameObject& crates = scene.CreateGameObject("Delivery Crates");
    for (const DeliveryCrateDesign& crate : design.DeliveryCrates()) {
        BuildDeliveryCrate(scene, crates, crate);
    }
}

} // namespace content
