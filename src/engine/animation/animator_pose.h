#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

namespace engine {

class AnimatorLayer;
class GameObject;

// Writes what an animator's clips show onto the objects they animate. Every (object, property) pair
// that some clip of the controller drives is a channel. Each frame a layer writes the channels of its
// current state; during a transition it blends them toward the next state's (positions and scales in
// straight lines, rotations by slerp), and a channel that only one of the two states drives blends
// with the value it had when the animator bound it. A channel the layer stops driving goes back to
// that bound value. Later layers override earlier ones.
class AnimatorPose {
public:
    // Finds the objects of every track under `root` and reads their bound values. A track whose path
    // names no object is logged and left out.
    void Bind(GameObject& root, const AnimatorController& controller);

    // Once per animator frame, before the layers are applied in order.
    void BeginFrame() { ++stamp; }
    void Apply(int layerIndex, const AnimatorLayer& layer);

private:
    struct Channel {
        Ref<GameObject> object;
        TrackProperty property = TrackProperty::LocalPosition;
        Vector3 bound{0.0f};
        Quaternion boundRotation{1.0f, 0.0f, 0.0f, 0.0f};
        // This frame's samples of the current (from) and next (to) state.
        bool hasFrom = false;
        bool hasTo = false;
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        // The frame of the last write.
        std::uint64_t writtenIn = 0;
    };
    struct LayerChannels {
        // Per state, per track of its clip: the channel index, or -1.
        std::vector<std::vector<int>> tracks;
        // Channels this layer wrote this frame and the frame before.
        std::vector<int> written;
        std::vector<int> writtenBefore;
    };

    int ChannelFor(GameObject& root, const AnimationTrack& track);
    void Gather(const AnimatorController::State& state, const std::vector<int>& trackChannels, float normalizedTime,
                bool to, std::vector<int>& touched);
    static void Write(Channel& channel, bool blending, float weight);

    std::vector<Channel> channels;
    std::vector<LayerChannels> layers;
    std::uint64_t stamp = 0;
};

} // namespace engine
