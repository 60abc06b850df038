#pragma once

#include <memory>

#include "engine/graphics/mesh.h"

namespace content::Models {

// The meshes of the default game's look, made in code. Each is built on first use and then shared by
// every object that shows it, which is what lets the renderer draw all copies of one in a single call.
// Models stand on their origin (y = 0 is the ground) and face +Z.
using SharedMesh = std::shared_ptr<const engine::Mesh>;

// How many removable pieces a tree's crown and a rock are made of.
inline constexpr int TreePieceCount = 3;
inline constexpr int RockPieceCount = 3;

// Hex tiles, flat-top, radius TileRadius less a seam, top at y = 0 and reaching TileDepth down.
inline constexpr float TileRadius = 2.0f;
inline constexpr float TileDepth = 1.0f;
[[nodiscard]] SharedMesh SandyTile();
[[nodiscard]] SharedMesh RockyTile();

// A tree is a trunk and, from the bottom up, TreePieceCount crown pieces; a harvest takes the crown
// from the top down, then the trunk.
[[nodiscard]] SharedMesh TreeTrunk();
[[nodiscard]] SharedMesh TreeCrown(int piece);
// A rock is RockPieceCount boulders; piece 0 is the largest.
[[nodiscard]] SharedMesh RockPiece(int piece);

// The character: legs and torso, a head with eyes on the +Z side, a hand, and the tools it holds,
// each with its handle along +Z from the hand.
[[nodiscard]] SharedMesh CharacterBody();
// A worker is the same figure in its own shirt.
[[nodiscard]] SharedMesh WorkerBody();
[[nodiscard]] SharedMesh CharacterHead();
[[nodiscard]] SharedMesh CharacterHand();
[[nodiscard]] SharedMesh Axe();
[[nodiscard]] SharedMesh Pickaxe();

// Buildings, each one piece.
[[nodiscard]] SharedMesh Hut();
[[nodiscard]] SharedMesh Storage();

// Item objects, lying on the ground.
[[nodiscard]] SharedMesh Log();
[[nodiscard]] SharedMesh Stone();
[[nodiscard]] SharedMesh Coin();
[[nodiscard]] SharedMesh Planks();
[[nodiscard]] SharedMesh Bricks();
[[nodiscard]] SharedMesh Berries();

// A puff of a factory's smoke, one unit across.
[[nodiscard]] SharedMesh SmokePuff();

} // namespace content::Models
