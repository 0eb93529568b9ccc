/*
 * Turns the animations of a model into keys held in memory and samples them over time. allOf first
 * adds up what each animation would read and builds only those that fit the budget; a state then
 * copies the keys of its samplers and keeps the channels that can move a node. While playing, each
 * channel asks its sampler for a value, which also moves that sampler's clock on. Unusable
 * samplers stay in the list without keys, so the indices of the file remain valid.
 */
#include "render/gltf/QJGLTFAnimationState20.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <tiny_gltf.h>

#include "gltf/AccessorReader.h"
#include "gltf/Lookup.h"

namespace {

/// A key of a cubic spline holds a tangent, the value and another tangent.
constexpr size_t kElementsPerSplineKey = 3;
/// Any number of samplers may read the same bytes, so a small file could otherwise ask for all memory.
constexpr uint64_t kMaxNumbersRead = uint64_t{1} << 25;

// Counts before anything is read. An accessor used by several samplers counts each time, because
// each sampler makes its own copy: 1000 elements of 4 components add 4000. One that cannot be
// opened adds nothing.
uint64_t numbersReadFor(const tinygltf::Model& model, const tinygltf::Animation& animation) {
    uint64_t numbers = 0;
    for (const auto& sampler : animation.samplers) {
        for (const int accessor : {sampler.input, sampler.output}) {
            const auto reader = gltf::AccessorReader::open(model, accessor);
            if (reader) numbers += uint64_t{reader->count()} * reader->components();
        }
    }
    return numbers;
}

// Two keys are the least that can be blended. The binary search needs sorted times, which NaN
// would upset, and the last time must be positive because the clock is divided by it.
bool arePlayable(const std::vector<float>& times) {
    const bool areFinite = std::all_of(times.begin(), times.end(), [](float time) { return std::isfinite(time); });
    return times.size() >= 2 && areFinite && std::is_sorted(times.begin(), times.end()) && times.back() > 0;
}

int numbersNeededFor(TargetPath path) {
    // Needing nothing keeps a channel with an unknown path in the list: it moves no node, but
    // still advances the clock of its sampler.
    if (path == TargetPath::kNone) return 0;
    return path == TargetPath::kRotation ? int{Vec4f::num_components} : int{Vec3f::num_components};
}

}  // namespace

// Any other path, such as the "weights" of morph targets, becomes kNone.
TargetPath GMR20GetTargetPathType20(const std::string& path) {
    if (path == "translation") return TargetPath::kTranslation;
    if (path == "rotation") return TargetPath::kRotation;
    return path == "scale" ? TargetPath::kScale : TargetPath::kNone;
}

std::vector<float> getAccessorFloatData(const tinygltf::Model& model, int accessor) {
    const auto reader = gltf::AccessorReader::open(model, accessor);
    return reader ? reader->floats() : std::vector<float>();
}

QJGLTFAnimationSamplerState20::QJGLTFAnimationSamplerState20(const tinygltf::Model& model,
                                                             const tinygltf::AnimationSampler& sampler) {
    std::vector<float> times = getAccessorFloatData(model, sampler.input);
    const auto output = gltf::AccessorReader::open(model, sampler.output);
    const size_t elementsPerKey = sampler.interpolation == "CUBICSPLINE" ? kElementsPerSplineKey : 1;
    // Four spline keys need 12 elements; with 11 the division gives 3, and the sampler is refused.
    // Leaving here keeps the times empty and the count 0, by which the other methods know it as
    // unusable.
    if (!arePlayable(times) || !output || output->count() / elementsPerKey < times.size()) return;

    inputTimes_ = std::move(times);
    // The limit keeps the copy below within a Vec4f, however many components the accessor has.
    count_ = std::min<int>(output->components(), Vec4f::num_components);
    const std::vector<float> numbers = output->floats();
    outputValues_.resize(inputTimes_.size());
    for (size_t key = 0; key < outputValues_.size(); ++key) {
        // Picks the value between the two tangents: key 2 of a spline is at element 2 * 3 + 1 = 7,
        // while without tangents it is at 2 * 1 + 0 = 2.
        const size_t middleElement = key * elementsPerKey + elementsPerKey / 2;
        std::copy_n(&numbers[middleElement * output->components()], count_, outputValues_[key].ptr());
    }
}

std::optional<Vec4f> QJGLTFAnimationSamplerState20::interpolation(float seconds) {
    if (inputTimes_.empty()) return std::nullopt;
    time_ += seconds;
    // With the last key at 2 seconds, a clock of 4.5 goes back to 0.5.
    if (time_ > inputTimes_.back()) time_ = std::fmod(time_, inputTimes_.back());

    // Finds the first key strictly later than the clock. The key before it is not later, so the
    // two times differ and the division below is never by zero, even if the file repeats a time.
    const auto next = std::upper_bound(inputTimes_.begin(), inputTimes_.end(), time_);
    if (next == inputTimes_.begin() || next == inputTimes_.end()) return std::nullopt;
    const size_t key = next - inputTimes_.begin();
    // Between keys at 1 and 3 seconds, a clock of 1.5 gives 0.25: three quarters of the earlier
    // value and one of the later.
    const float share = (time_ - inputTimes_[key - 1]) / (inputTimes_[key] - inputTimes_[key - 1]);
    return outputValues_[key - 1] * (1 - share) + outputValues_[key] * share;
}

std::vector<QJGLTFAnimationState20> QJGLTFAnimationState20::allOf(const tinygltf::Model& model) {
    std::vector<QJGLTFAnimationState20> states;
    uint64_t room = kMaxNumbersRead;
    for (const tinygltf::Animation& animation : model.animations) {
        const uint64_t numbers = numbersReadFor(model, animation);
        // Skips only this animation, so a smaller one after it may still fit: with room for 10,
        // needs of 8, 5 and 2 admit the first and the third. Checking first also keeps the
        // unsigned subtraction from wrapping.
        if (numbers > room) continue;
        room -= numbers;
        states.emplace_back(model, animation);
    }
    return states;
}

QJGLTFAnimationState20::QJGLTFAnimationState20(const tinygltf::Model& model, const tinygltf::Animation& animation) {
    for (const auto& sampler : animation.samplers) samplers_.emplace_back(model, sampler);
    for (const auto& channel : animation.channels) {
        const auto* sampler = gltf::lookUp(samplers_, channel.sampler);
        const TargetPath path = GMR20GetTargetPathType20(channel.target_path);
        // An unusable sampler has a count of 0 and so fails for every path that moves something.
        // The node is checked here because `play` passes its index on unchecked.
        if (sampler && sampler->count() >= numbersNeededFor(path) && gltf::lookUp(model.nodes, channel.target_node)) {
            channels_.push_back({channel.sampler, channel.target_node, path});
        }
    }
}
