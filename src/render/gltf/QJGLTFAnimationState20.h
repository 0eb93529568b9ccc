#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/gltf/NodePose.h"

namespace tinygltf {
class Model;
struct Animation;
struct AnimationSampler;
}  // namespace tinygltf

[[nodiscard]] TargetPath GMR20GetTargetPathType20(const std::string& path);

/// The components of an accessor's elements, one after the other; empty if it cannot be read.
[[nodiscard]] std::vector<float> getAccessorFloatData(const tinygltf::Model& model, int accessor);

/// The keys of one sampler, and its own clock.
class QJGLTFAnimationSamplerState20 {
public:
    /// One that lacks keys or values, or whose times do not ascend to a positive end, never gives a value.
    QJGLTFAnimationSamplerState20(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler);

    /// Advances the clock, which starts over at the last key's time, and blends the keys around it: linearly, whatever
    /// the file asks for. Nothing before the first key and at the last.
    std::optional<Vec4f> interpolation(float seconds);

    /// The numbers of a value, 4 at most.
    [[nodiscard]] int count() const { return count_; }

private:
    std::vector<float> inputTimes_;
    /// One for each time.
    std::vector<Vec4f> outputValues_;
    int count_ = 0;
    float time_ = 0;
};

/// One animation of a glTF 2.0 model, without its unusable channels.
class QJGLTFAnimationState20 {
public:
    /// The animations of a model, in order, without those that would take more memory than a model is given.
    [[nodiscard]] static std::vector<QJGLTFAnimationState20> allOf(const tinygltf::Model& model);

    QJGLTFAnimationState20(const tinygltf::Model& model, const tinygltf::Animation& animation);

    /// Calls `move(node index, path, value)` for each channel that has a value. A sampler advances once for each
    /// channel that uses it.
    template <class Move>
    void play(float seconds, Move move) {
        for (const Channel& channel : channels_) {
            const auto value = samplers_[channel.sampler].interpolation(seconds);
            if (value && channel.path != TargetPath::kNone) move(channel.node, channel.path, *value);
        }
    }

private:
    struct Channel {
        int sampler;
        int node;
        TargetPath path;
    };

    std::vector<QJGLTFAnimationSamplerState20> samplers_;
    std::vector<Channel> channels_;
};
