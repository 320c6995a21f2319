/*
 * Collects weighted offsets for each object and writes them on top of its pose at rest. A clip has
 * to be bound before it is blended, and `Apply` closes a round by writing the pose and clearing
 * what was collected. Two sets of flags, for this round and the one before, decide which channels
 * are written.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/log/log.h"

namespace engine {

void Skeleton::Bind(const AnimationClip& clip, const Transform& root) {
    const auto [entry, isNew] = bindingsByClip_.try_emplace(clip.GetObjectId());
    // The entry remains even if objects were missing, so binding the clip again neither searches
    // nor logs.
    if (!isNew) {
        return;
    }
    for (const auto& [path, track] : clip.Tracks) {
        if (const Ref<Transform> target = root.Find(path)) {
            // The binding points into the clip's own map, so a track must stay there while it is
            // in use. The joint is held by index because `joints_` may move as it grows.
            entry->second.push_back({&track, JointIndexOf(*target)});
        } else {
            Log::Error(fmt::format(R"(The clip "{}" moves "{}", but there is no such object.)",
                                   clip.AssetName(), path),
                       &root);
        }
    }
}

void Skeleton::Blend(const AnimationClip& clip, float progress, float weight) {
    // At a progress of 2.25 a looping clip is a quarter through, while any other holds its last
    // pose.
    const float time = clip.Length() * (clip.Loop ? glm::fract(progress) : Clamp01(progress));
    for (const auto& [track, jointIndex] : bindingsByClip_.at(clip.GetObjectId())) {
        Joint& joint = joints_[jointIndex];
        joint.Mix(track->Sample(time, clip.Loop), weight);
        joint.Keyed.Position |= !track->Position.Keys.empty();
        joint.Keyed.Rotation |= !track->Rotation.Keys.empty();
        joint.Keyed.Scale |= !track->Scale.Keys.empty();
    }
}

void Skeleton::Apply() {
    for (Joint& joint : joints_) {
        // The rest takes what is missing to a full weight: after shares of 0.5 and 0.25 it gets
        // 0.25. If nothing was blended, it gets everything.
        joint.Mix(PoseOffset(), 1.0f - joint.Weight);
        if (Transform* target = joint.Target.Get()) {
            // A channel that was keyed in the round before but not in this one is written once
            // more, now without an offset, and then left alone.
            if (joint.Keyed.Position || joint.Displaced.Position) {
                target->SetLocalPosition(joint.Rest.Position + joint.Offset.Position);
            }
            if (joint.Keyed.Rotation || joint.Displaced.Rotation) {
                target->SetLocalRotation(joint.Rest.Rotation * joint.Offset.Rotation);
            }
            if (joint.Keyed.Scale || joint.Displaced.Scale) {
                target->SetLocalScale(joint.Rest.Scale * joint.Offset.Scale);
            }
        }
        joint.Displaced = std::exchange(joint.Keyed, {});
        joint.Offset = {};
        joint.Weight = 0.0f;
    }
}

void Skeleton::Joint::Mix(const PoseOffset& offset, float weight) {
    if (weight <= 0.0f) {
        return;
    }
    Weight += weight;
    // A running mean: shares of 0.5, 0.25 and 0.25 mix in at 1, 1/3 and 1/4, which leaves each
    // with its own share. The first one replaces the offset entirely.
    const float share = weight / Weight;
    Offset = {Lerp(Offset.Position, offset.Position, share),
              glm::normalize(glm::slerp(Offset.Rotation, offset.Rotation, share)),
              Lerp(Offset.Scale, offset.Scale, share)};
}

std::size_t Skeleton::JointIndexOf(Transform& target) {
    const auto found = std::ranges::find(joints_, Ref(&target), &Joint::Target);
    // Taken before the insertion, where the distance to the end is the index that the new joint
    // will get.
    const auto index = static_cast<std::size_t>(found - joints_.begin());
    if (found == joints_.end()) {
        joints_.push_back(
            {&target, {target.LocalPosition(), target.LocalRotation(), target.LocalScale()}});
    }
    return index;
}

}  // namespace engine
