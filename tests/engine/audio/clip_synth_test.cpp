/*
 * Checks the properties that the generated sound effects must keep, rather than their exact
 * samples. The makers are gathered in one list, so the general tests run over each of them: same
 * output on repeated calls, a sensible length and level, and a quiet end. A last test tells bright
 * sounds from dull ones by counting sign changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/clip_synth.h"

namespace {

using Maker = std::function<std::shared_ptr<const engine::AudioClip>()>;

// A maker added here is covered by the general tests without further changes.
const std::vector<Maker>& AllClips() {
    static const std::vector<Maker> makers{engine::ClipSynth::Pop,   engine::ClipSynth::Chime,
                                           engine::ClipSynth::Chop,  engine::ClipSynth::Thud,
                                           engine::ClipSynth::Footstep, engine::ClipSynth::Whoosh};
    return makers;
}

TEST(AudioClipSynth, EveryCallGivesTheSameSamples) {
    for (const Maker& make : AllClips()) {
        const auto first = make();
        const auto second = make();
        // Exact float comparison is meant: any noise in a clip must come out identical on each
        // call.
        EXPECT_EQ(first->Samples(), second->Samples()) << first->Name();
        EXPECT_EQ(first->SampleRate(), engine::AudioClip::DefaultSampleRate);
    }
}

TEST(AudioClipSynth, ClipsAreShortAudibleAndInRange) {
    std::set<std::string> names;
    for (const Maker& make : AllClips()) {
        const auto clip = make();
        names.insert(clip->Name());
        const std::vector<float>& samples = clip->Samples();
        // Stops the test here on an empty clip, because samples.back() below needs at least one
        // sample.
        ASSERT_FALSE(samples.empty()) << clip->Name();
        EXPECT_GT(clip->Length(), 0.02f) << clip->Name();
        EXPECT_LT(clip->Length(), 1.0f) << clip->Name();
        float peak = 0.0f;
        for (float sample : samples) {
            // std::max would skip over a NaN, since comparing with it is false, so the peak alone
            // would not reveal one.
            ASSERT_TRUE(std::isfinite(sample)) << clip->Name();
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.05f) << clip->Name();
        EXPECT_LE(peak, 1.0f) << clip->Name();
        // Enveloped to silence, so a clip never ends on a click.
        EXPECT_LT(std::abs(samples.back()), 0.01f) << clip->Name();
    }
    // A set drops duplicates, so equal sizes mean that no two clips share a name.
    EXPECT_EQ(names.size(), AllClips().size());
}

// Sign changes per second: about twice the frequency of a pure tone, high for hissing noise.
float ZeroCrossingRate(const engine::AudioClip& clip) {
    int crossings = 0;
    for (std::size_t i = 1; i < clip.Samples().size(); ++i) {
        // Zero counts as positive, so a run of silent samples adds no crossings.
        crossings += (clip.Samples()[i - 1] < 0.0f) != (clip.Samples()[i] < 0.0f) ? 1 : 0;
    }
    return static_cast<float>(crossings) / clip.Length();
}

TEST(AudioClipSynth, BrightClipsAreBrightAndDullOnesDull) {
    // The chime's lowest partial is E6 (1318.5 Hz); the thud falls from 140 Hz to 50 Hz.
    EXPECT_NEAR(ZeroCrossingRate(*engine::ClipSynth::Chime()), 2.0f * 1318.5f, 100.0f);
    // Even at its highest, 140 Hz, a pure tone crosses zero 280 times a second.
    EXPECT_LT(ZeroCrossingRate(*engine::ClipSynth::Thud()), 300.0f);
    EXPECT_GT(ZeroCrossingRate(*engine::ClipSynth::Footstep()), 3000.0f);
}

} // namespace
