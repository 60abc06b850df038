/*
 * Assembles the objects of one island tile and wires their components together. BuildTile makes
 * the tile with its controller, an empty holder for construction and the pieces of the finished
 * tile, and lists the pieces' meshes in piece order. The construction site is handed over as a
 * template, whose function builds the receiver, the controllers and a body with plot, counters and
 * stop point when it is run. TileGround depends on the piece order, as it takes the first mesh for
 * the slab.
 */
#include "content/tile_builder.h"

#include <string>

#include "content/building_models.h"
#include "content/hex_floor.h"
#include "content/model_parts.h"
#include "content/requirement_counters.h"
#include "content/stop_point_look.h"
#include "engine/core/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/tiles/tile_construction_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/tiles/tile_item_requirement_controller.h"
#include "game/interaction/stop_point.h"
#include "game/tiles/tile_mesh.h"
#include "game/transfer/item_receiver.h"

namespace content {

namespace {

constexpr float TileRadius = Models::TileRadius;
// The counters float at eye height over the plot; flights land a little above its ground.
constexpr float CounterHeight = 2.4f;
constexpr float LandingHeight = 0.3f;
// Smaller than a building's: a row of offered tiles shows its counters side by side.
constexpr float CounterScale = 0.7f;
// The plot is a sandbank just above the sea at the tile's place, so walkers can step onto it to
// deliver; the finished tile rises a little higher.
constexpr float PlotTop = -0.1f;
constexpr float PlotDepth = 0.12f;
constexpr engine::Color PlotTopColor{0.96f, 0.9f, 0.72f, 1.0f};
constexpr engine::Color PlotSideColor{0.8f, 0.7f, 0.5f, 1.0f};

// The mesh is built at the first call and shared by all plots afterwards; it is const because a
// change through one plot would show in the others.
Models::SharedMesh PlotMesh() {
    static const Models::SharedMesh mesh = [] {
        // Slightly narrower than the tile, so neighbouring plots leave a strip of sea between
        // them.
        engine::Mesh plot = engine::MeshBuilder::HexPrism(TileRadius * 0.94f, PlotDepth, PlotTopColor, PlotSideColor);
        plot.SetName("Tile Plot");
        return std::make_shared<const engine::Mesh>(std::move(plot));
    }();
    return mesh;
}

// Neighbouring tiles differ by a shade, so the grid reads on the grass.
float Shade(const HexCoord& place) { return (place.q - place.r) % 2 == 0 ? 1.0f : 0.93f; }

void BuildPlot(engine::GameObject& site) {
    // The part sits half a depth below the top: -0.1 - 0.06 = -0.16. With the prism centred on its
    // origin, its upper face is then at -0.1, level with the floor made next.
    AddModelPart(site, "Plot", PlotMesh(), {0.0f, PlotTop - PlotDepth * 0.5f, 0.0f});
    engine::GameObject& floor = site.GetScene().CreateGameObject("Plot Floor", &site.GetTransform());
    floor.GetTransform().SetLocalPosition({0.0f, PlotTop, 0.0f});
    AddHexFloor(floor, TileRadius);
    AddModelPart(site, "Stakes", Models::TileSite());
}

// What is made under the tile when it is offered; `itemCount` sizes its counters.
engine::Template SiteTemplate(std::size_t itemCount) {
    // The count is captured by value because the function runs after SiteTemplate has returned,
    // when a reference to the parameter would dangle.
    return {"Tile Site", [itemCount](engine::GameObject& root) {
                engine::Scene& scene = root.GetScene();
                engine::GameObject& landing = scene.CreateGameObject("Receiver", &root.GetTransform());
                landing.GetTransform().SetLocalPosition({0.0f, LandingHeight, 0.0f});
                // The receiver comes first, since the requirement controller below is given a
                // reference to it.
                auto& receiver = landing.AddComponent<game::ItemReceiver>();
                receiver.receivedItemSound = landing.AddComponent<engine::AudioSource>().SelfRef<engine::AudioSource>();

                auto& requirement = root.AddComponent<game::TileItemRequirementController>();
                requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
                auto& site = root.AddComponent<game::TileConstructionController>();
                auto& growSound = root.AddComponent<engine::AudioSource>();
                growSound.SetClip(engine::ClipSynth::Pop());
                site.completedSound = growSound.SelfRef<engine::AudioSource>();

                // What stands on the plot goes under one object, which the construction controller
                // gets as its body. The receiver and the growing sound stay outside it, so they
                // don't depend on the body's state.
                engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
                BuildPlot(body);
                BuildRequirementCounters(body, requirement, itemCount, CounterHeight, CounterScale);
                BuildStopPoint(body, game::StopPointType::ItemRequirement, engine::Vector3(0.0f));
                site.body = body.SelfRef();
            }};
}

} // namespace

game::TileController& BuildTile(engine::GameObject& island, const TileDesign& design) {
    engine::Scene& scene = island.GetScene();
    // The place 2,-1 gives "Tile 2,-1". The name is part of the tile's key, so changing its format
    // changes the key.
    const std::string name = "Tile " + std::to_string(design.Place.q) + "," + std::to_string(design.Place.r);
    engine::GameObject& object = scene.CreateGameObject(name, &island.GetTransform());
    object.GetTransform().SetLocalPosition(HexCenter(design.Place, TileRadius));
    auto& tile = object.AddComponent<game::TileController>();
    tile.isFixed = design.Fixed;
    tile.requiredItems = design.RequiredItems;
    tile.constructionBody = scene.CreateGameObject("Construction", &object.GetTransform()).SelfRef();
    tile.constructionTemplate = SiteTemplate(design.RequiredItems.size());

    // Place 2,0 gives 1.0 and place 1,0 gives 0.93. An odd negative difference leaves a remainder
    // of -1, which is also not 0, so it gets the darker shade too.
    const float shade = Shade(design.Place);
    for (int piece = 0; piece < Models::TilePieceCount; ++piece) {
        engine::GameObject& part = AddModelPart(object, "Piece " + std::to_string(piece),
                                                Models::TilePiece(design.Side, piece));
        // Piece 0 is the slab: it alone takes the shade and the walkable floor. The floor hangs on
        // the slab rather than on the tile, so it goes with the slab.
        if (piece == 0) {
            part.GetComponent<engine::MeshRenderer>()->SetMaterial(
                engine::Material("Tile", engine::Color{shade, shade, shade, 1.0f}));
            AddHexFloor(part, TileRadius);
        }
        tile.tileMeshes.push_back(part.AddComponent<game::TileMesh>().SelfRef<game::TileMesh>());
    }
    return tile;
}

// Needs a tile from BuildTile whose slab still exists: an empty mesh list has no front, and
// another piece in first place would be taken for the ground.
engine::GameObject& TileGround(game::TileController& tile) { return tile.TileMeshes().front()->GetGameObject(); }

} // namespace content
