/*
 * Turns the playheads of the layers into transform values. Binding gives each animated object and
 * property one channel, shared by all states and layers, and records for every track which channel
 * it feeds. Applying a layer samples the current clip, and in a transition the next one, into the
 * channels, writes the result to the transforms and then restores channels the layer drove last
 * time but not now. BeginFrame has to come before the layers of a frame: its stamp tells whether
 * an earlier layer already wrote a channel.
 */
#include "engine/animation/animator_pose.h"

#include <string>
#include <string_view>

#include "engine/animation/animator_layer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// The object at `path` below `root`: child names joined by '/', "" for the root itself.
GameObject* FindByPath(GameObject& root, std::string_view path) {
    GameObject* object = &root;
    while (!path.empty() && object != nullptr) {
        const std::size_t slash = path.find('/');
        // Without a slash, find gives npos and substr takes the whole rest. For "Hips/Spine" the
        // names are Hips, then Spine, and the path is then empty, which ends the loop.
        const std::string_view name = path.substr(0, slash);
        GameObject* found = nullptr;
        // The first child with the name wins; if none has it, found stays null and the search ends
        // with null.
        for (const Transform* child : object->GetTransform().Children()) {
            if (child->GetGameObject().Name() == name) {
                found = &child->GetGameObject();
                break;
            }
        }
        object = found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return object;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a * (1.0f - t) + b * t; }

} // namespace

void AnimatorPose::Bind(GameObject& root, const AnimatorController& controller) {
    channels.clear();
    layers.clear();
    for (const AnimatorController::Layer& layer : controller.Layers()) {
        LayerChannels bound;
        for (const AnimatorController::State& state : layer.states) {
            std::vector<int> tracks;
            if (state.clip) {
                for (const AnimationTrack& track : state.clip->Tracks) {
                    // A track without an object still gets its -1 entry, because Gather pairs
                    // entry i with track i of the clip.
                    tracks.push_back(ChannelFor(root, track));
                }
            }
            bound.tracks.push_back(std::move(tracks));
        }
        layers.push_back(std::move(bound));
    }
    // Sized once, so that frames only fill them.
    for (LayerChannels& layer : layers) {
        layer.written.reserve(channels.size());
        layer.writtenBefore.reserve(channels.size());
    }
}

int AnimatorPose::ChannelFor(GameObject& root, const AnimationTrack& track) {
    GameObject* object = FindByPath(root, track.Path);
    if (object == nullptr) {
        Log::Warning("animator on '" + root.Name() + "': no object at '" + track.Path + "'; its track is left out");
        return -1;
    }
    // Tracks of two states on the same object and property must share a channel, or the from and
    // to samples of a blend would land in different ones.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].object == object && channels[i].property == track.Property) {
            return static_cast<int>(i);
        }
    }
    Channel channel;
    channel.object = object->SelfRef();
    channel.property = track.Property;
    const Transform& transform = object->GetTransform();
    channel.bound = track.Property == TrackProperty::LocalPosition ? transform.LocalPosition()
                    : track.Property == TrackProperty::LocalScale  ? transform.LocalScale()
                                                                   : transform.LocalEulerAngles();
    // Rotations fall back to this quaternion rather than to the Euler angles in bound.
    channel.boundRotation = transform.LocalRotation();
    channels.push_back(channel);
    return static_cast<int>(channels.size() - 1);
}

void AnimatorPose::Apply(int layerIndex, const AnimatorLayer& layer) {
    LayerChannels& bound = layers[static_cast<std::size_t>(layerIndex)];
    // Last frame's list moves to writtenBefore and the older one is cleared for reuse, so both
    // keep their reserved memory.
    std::swap(bound.written, bound.writtenBefore);
    bound.written.clear();
    const auto& states = layer.Definition().states;
    const AnimatorLayer::Playhead& current = layer.Current();
    Gather(states[static_cast<std::size_t>(current.state)], bound.tracks[static_cast<std::size_t>(current.state)],
           current.normalizedTime, false, bound.written);
    const bool blending = layer.InTransition();
    if (blending) {
        const AnimatorLayer::Playhead& next = layer.Next();
        Gather(states[static_cast<std::size_t>(next.state)], bound.tracks[static_cast<std::size_t>(next.state)],
               next.normalizedTime, true, bound.written);
    }
    const float weight = layer.TransitionWeight();
    for (const int index : bound.written) {
        Channel& channel = channels[static_cast<std::size_t>(index)];
        Write(channel, blending, weight);
        // Both marks are cleared so that the next layer using this channel gathers afresh instead
        // of blending with this layer's samples.
        channel.hasFrom = false;
        channel.hasTo = false;
        channel.writtenIn = stamp;
    }
    for (const int index : bound.writtenBefore) {
        Channel& channel = channels[static_cast<std::size_t>(index)];
        // Released by this layer and written by no earlier one this frame: back to the bound value.
        if (channel.writtenIn != stamp) {
            Write(channel, false, 0.0f);
            channel.writtenIn = stamp;
        }
    }
}

void AnimatorPose::Gather(const AnimatorController::State& state, const std::vector<int>& trackChannels,
                          float normalizedTime, bool to, std::vector<int>& touched) {
    if (!state.clip) {
        return;
    }
    const AnimationClip& clip = *state.clip;
    const float pass = clip.PassTime(normalizedTime);
    for (std::size_t i = 0; i < trackChannels.size(); ++i) {
        if (trackChannels[i] < 0) {
            continue;
        }
        Channel& channel = channels[static_cast<std::size_t>(trackChannels[i])];
        // Unmarked on both sides means first touched in this Apply, so a channel driven by both
        // states is listed and written once.
        if (!channel.hasFrom && !channel.hasTo) {
            touched.push_back(trackChannels[i]);
        }
        // The same point goes in as a time and as a fraction: a pass of 0.25 in a clip of length 2
        // gives 0.5 and 0.25.
        const Vector3 value = clip.Tracks[i].Sample(pass * clip.Length, pass);
        (to ? channel.to : channel.from) = value;
        (to ? channel.hasTo : channel.hasFrom) = true;
    }
}

void AnimatorPose::Write(Channel& channel, bool blending, float weight) {
    GameObject* object = channel.object.Get();
    // The object may be gone since Bind; its channel is then skipped.
    if (object == nullptr) {
        return;
    }
    Transform& transform = object->GetTransform();
    if (channel.property == TrackProperty::LocalRotation) {
        const Quaternion from = channel.hasFrom ? Quaternions::Euler(channel.from) : channel.boundRotation;
        const Quaternion to = channel.hasTo ? Quaternions::Euler(channel.to) : channel.boundRotation;
        transform.SetLocalRotation(blending ? glm::slerp(from, to, weight) : from);
        return;
    }
    const Vector3 from = channel.hasFrom ? channel.from : channel.bound;
    const Vector3 to = channel.hasTo ? channel.to : channel.bound;
    const Vector3 value = blending ? Lerp(from, to, weight) : from;
    if (channel.property == TrackProperty::LocalPosition) {
        transform.SetLocalPosition(value);
    } else {
        transform.SetLocalScale(value);
    }
}

} // namespace engine
