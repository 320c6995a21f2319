/*
 * Renders a layer's notes into a buffer of samples. MixInto validates the layer, then gives each
 * note and its scattered echoes to MixNote, which renders every partial separately with a sine
 * wave or a band of noise. MixPartial works block by block: it tunes the wave at most once in a
 * block, and draws the envelope as a straight line across it. Validation has to come first,
 * because the later steps divide by several of the fields.
 */
#include "engine/audio/sound_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/require.h"

namespace engine {

namespace {

constexpr float kLongest = 10.0f;
// This stays below half the sample rate, 22,050 Hz, where a sine would alias and the tangent in
// NoiseBand would have no limit.
constexpr float kHighestFrequency = 18'000.0f;
constexpr float kSampleTime = 1.0f / kSampleRate;

/// Pitch and envelope are worked out once for this many samples.
constexpr std::size_t kBlock = 32;
constexpr float kBlockTime = kBlock * kSampleTime;

/// How many times a decay divides the level by e before the note is over.
constexpr float kDecayDepth = 6.0f;

float Semitones(float count) {
    // Twelve semitones double a frequency, and minus twelve halve it.
    return std::exp2(count / 12.0f);
}

std::optional<float> FrequencyOfName(std::string_view name) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys. A
    // blank would be found too, so a name that starts with one is refused below.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (name.size() < 2 || name.front() == ' ' || name.back() < '0' || name.back() > '9') {
        return std::nullopt;
    }
    const std::size_t letter = kOctave.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    // A middle part other than "#", "b" or nothing leaves the shift at 0 and is refused, as in
    // "F##5".
    if (letter == std::string_view::npos || (shift == 0 && !accidental.empty())) {
        return std::nullopt;
    }
    // A is at position 9, and A4 is 440 Hz. "F#5" gives 5 - 9 + 1 + 12 = 9 semitones above it,
    // about 740 Hz.
    const int aboveA4 = static_cast<int>(letter) - 9 + shift + 12 * (name.back() - '4');
    return 440.0f * Semitones(static_cast<float>(aboveA4));
}

/// A level that starts from silence and ends in it, so that no note clicks.
struct Envelope {
    float Attack;
    float Hold;
    float Decay;

    float Length() const { return Attack + Hold + Decay; }

    float At(float time) const {
        // With no attack this branch is never taken, so smoothstep gets no empty range.
        if (time < Attack) {
            return glm::smoothstep(0.0f, Attack, time);
        }
        // The bare curve would end at about 0.0025, not 0. Taking that floor away and stretching
        // the rest makes it run from exactly 1 to 0. During the hold the clamp gives 0, and so
        // full level.
        const float floor = std::exp(-kDecayDepth);
        const float decayed = Clamp01((time - Attack - Hold) / Decay);
        return (std::exp(-kDecayDepth * decayed) - floor) / (1.0f - floor);
    }
};

using Block = std::array<float, kBlock>;

/// A sine wave as a point that turns about the origin, which needs no sine for each sample.
class SineWave {
public:
    // Tabulates the turn from the start of a block to each of its samples. The wave's own angle is
    // in `point_`, which is left alone, so a change of pitch causes no jump.
    void Tune(float frequency) {
        const float angle = 2.0f * kPi * frequency * kSampleTime;
        const Vec2 step(std::cos(angle), std::sin(angle));
        Vec2 turn(1.0f, 0.0f);
        for (std::size_t i = 0; i < kBlock; ++i) {
            cosines_[i] = turn.x;
            sines_[i] = turn.y;
            turn = Turned(turn, step);
        }
        // Rounding in the repeated turns would otherwise make the wave swell or shrink from block
        // to block.
        blockTurn_ = glm::normalize(turn);
    }

    Block Next() {
        Block block;
        for (std::size_t i = 0; i < kBlock; ++i) {
            // The sine of a sum: the block's starting angle plus the sample's tabulated turn.
            block[i] = point_.x * sines_[i] + point_.y * cosines_[i];
        }
        point_ = Turned(point_, blockTurn_);
        return block;
    }

private:
    static Vec2 Turned(const Vec2& point, const Vec2& turn) {
        return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
    }

    Block cosines_{};
    Block sines_{};
    Vec2 blockTurn_{1.0f, 0.0f};
    Vec2 point_{1.0f, 0.0f};
};

/// White noise through a state-variable band-pass filter, about equally loud for any band.
class NoiseBand {
public:
    NoiseBand(float resonance, RandomGenerator& random)
        : damping_(1.0f / resonance), random_(&random) {}

    void Tune(float frequency) {
        // The tangent makes up for the way a digital filter bends frequencies, so that the band
        // sits at the pitch asked for.
        warp_ = std::tan(kPi * frequency * kSampleTime);
        feedback_ = 1.0f / (1.0f + warp_ * (warp_ + damping_));
        // The power of the raw band grows roughly with warp over damping, so the root of the
        // inverse evens it out.
        gain_ = std::sqrt(damping_ / warp_);
    }

    Block Next() {
        Block block;
        for (float& sample : block) {
            const float white = random_->Range(-1.0f, 1.0f);
            // Uses both states from the previous sample, so it has to come before they are
            // updated. Until Tune has been called the factors are 0 and the output is silent.
            const float band = feedback_ * (band_ + warp_ * (white - low_));
            low_ += 2.0f * warp_ * band;
            band_ = 2.0f * band - band_;
            sample = band * gain_;
        }
        return block;
    }

private:
    float damping_;
    RandomGenerator* random_;
    float warp_ = 0.0f;
    float feedback_ = 0.0f;
    float gain_ = 0.0f;
    float band_ = 0.0f;
    float low_ = 0.0f;
};

void MixPartial(const SoundLayer& layer, const Note& note, const Partial& partial, auto wave,
                std::vector<float>& samples) {
    const float frequency = note.Frequency * partial.Ratio;
    // A partial that is too high is left out, not lowered: ratio 2 on a note of 10,000 Hz would
    // give 20,000.
    if (frequency > kHighestFrequency) {
        return;
    }
    const Envelope envelope{layer.Attack, layer.Hold, layer.Decay * partial.Length};
    const float gain = layer.Gain * note.Gain * partial.Gain;
    const auto first = static_cast<std::size_t>(note.Time * kSampleRate);
    // The extra block lets the envelope reach 0. With the default times, 0.203 seconds is 279.8
    // blocks, so 280 are rendered, or 8,960 samples.
    const auto blockCount = static_cast<std::size_t>(envelope.Length() / kBlockTime) + 1;
    samples.resize(std::max(samples.size(), first + blockCount * kBlock));

    float level = 0.0f;
    for (std::size_t index = 0; index < blockCount; ++index) {
        const float time = static_cast<float>(index) * kBlockTime;
        // The slide fades as exp(-4t / SlideTime). From twice the pitch, the note is still about
        // 1.3% sharp after SlideTime; after double that time the rest is too small to hear, and
        // tuning stops.
        if (index == 0 || (layer.SlideFrom != 1.0f && time < 2.0f * layer.SlideTime)) {
            const float slide = std::pow(layer.SlideFrom, std::exp(-4.0f * time / layer.SlideTime));
            // The check above saw only the final pitch, and a slide from above can start beyond
            // the limit.
            wave.Tune(std::min(frequency * slide, kHighestFrequency));
        }
        // Each ramp starts where the last one ended, and the first at 0, so the level never steps
        // between blocks.
        const float nextLevel = gain * envelope.At(time + kBlockTime);
        const float slope = (nextLevel - level) / kBlock;
        const Block block = wave.Next();
        const auto out = std::span(samples).subspan(first + index * kBlock);
        for (int i = 0; i < static_cast<int>(kBlock); ++i) {
            out[i] += block[i] * (level + slope * static_cast<float>(i));
        }
        level = nextLevel;
    }
}

void MixNote(const SoundLayer& layer, const Note& note, std::vector<float>& samples,
             RandomGenerator& random) {
    for (const Partial& partial : layer.Partials) {
        if (layer.Source == Wave::Tone) {
            MixPartial(layer, note, partial, SineWave(), samples);
        } else {
            MixPartial(layer, note, partial, NoiseBand(layer.Resonance, random), samples);
        }
    }
}

// The lower limits of 0.001 and the range of the resonance keep divisors above 0, and the upper
// limits bound how long the buffer can grow.
void Validate(const SoundLayer& layer) {
    RequireInRange("Gain", layer.Gain, 0.0f, 100.0f);
    RequireInRange("Attack", layer.Attack, 0.0f, kLongest);
    RequireInRange("Hold", layer.Hold, 0.0f, kLongest);
    RequireInRange("Decay", layer.Decay, 0.001f, kLongest);
    RequireInRange("SlideFrom", layer.SlideFrom, 0.01f, 100.0f);
    RequireInRange("SlideTime", layer.SlideTime, 0.001f, kLongest);
    RequireInRange("Resonance", layer.Resonance, 0.1f, 100.0f);
    RequireInRange("Scatter", layer.Scatter, 0, 500);
    RequireInRange("ScatterTime", layer.ScatterTime, 0.0f, kLongest);
    RequireInRange("ScatterPitch", layer.ScatterPitch, 0.0f, 48.0f);
    for (const Note& note : layer.Notes) {
        RequireInRange("A note's time", note.Time, 0.0f, kLongest);
        RequireInRange("A note's pitch", note.Frequency, 10.0f, kHighestFrequency);
        RequireInRange("A note's gain", note.Gain, 0.0f, 100.0f);
    }
    for (const Partial& partial : layer.Partials) {
        RequireInRange("A partial's ratio", partial.Ratio, 0.1f, 100.0f);
        RequireInRange("A partial's gain", partial.Gain, 0.0f, 100.0f);
        RequireInRange("A partial's length", partial.Length, 0.001f, 1.0f);
    }
}

}  // namespace

void Note::ReadFrom(const JsonReader& json) {
    if (json.Size() < 2 || json.Size() > 3) {
        json.FailExpecting("a time, a pitch and perhaps a gain");
    }
    const JsonReader pitch = json[1];
    // A number always yields a frequency, so only an unreadable name leaves this empty.
    const auto frequency = pitch.IsText() ? FrequencyOfName(pitch.Text()) : pitch.Float();
    if (!frequency) {
        pitch.FailExpecting("a frequency, or the name of a note such as \"F#5\"");
    }
    Time = json[0].Float();
    Frequency = *frequency;
    Gain = json.Size() == 3 ? json[2].Float() : 1.0f;
}

void Partial::ReadFrom(const JsonReader& json) {
    if (json.Size() != 3) {
        json.FailExpecting("a ratio, a gain and a length");
    }
    *this = {json[0].Float(), json[1].Float(), json[2].Float()};
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("Source", &SoundLayer::Source)
        .Field("Notes", &SoundLayer::Notes)
        .Field("Gain", &SoundLayer::Gain)
        .Field("Attack", &SoundLayer::Attack)
        .Field("Hold", &SoundLayer::Hold)
        .Field("Decay", &SoundLayer::Decay)
        .Field("SlideFrom", &SoundLayer::SlideFrom)
        .Field("SlideTime", &SoundLayer::SlideTime)
        .Field("Partials", &SoundLayer::Partials)
        .Field("Resonance", &SoundLayer::Resonance)
        .Field("Scatter", &SoundLayer::Scatter)
        .Field("ScatterTime", &SoundLayer::ScatterTime)
        .Field("ScatterPitch", &SoundLayer::ScatterPitch);
}

void SoundLayer::MixInto(std::vector<float>& samples, RandomGenerator& random) const {
    Validate(*this);
    for (const Note& note : Notes) {
        MixNote(*this, note, samples, random);
        for (int i = 0; i < Scatter; ++i) {
            // The draws are made in the order written, so reordering them would change how every
            // scattered sound comes out. The echo's pitch is not validated again; MixPartial drops
            // what lands too high.
            const Note echo{
                .Time = note.Time + random.Range(0.0f, ScatterTime),
                .Frequency = note.Frequency * Semitones(random.Range(-ScatterPitch, ScatterPitch)),
                .Gain = note.Gain * random.Range(0.2f, 0.8f),
            };
            MixNote(*this, echo, samples, random);
        }
    }
}

}  // namespace engine
