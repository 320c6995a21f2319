#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"

namespace engine {

inline constexpr int kSampleRate = 44'100;

/// In data: `[time, pitch]` or `[time, pitch, gain]`. A pitch is hertz, or a name such as "F#5".
struct Note {
    float Time = 0.0f;
    float Frequency = 440.0f;
    float Gain = 1.0f;

    void ReadFrom(const JsonReader& json);
};

/// One of the sine waves that make up a tone. In data: `[ratio, gain, length]`.
struct Partial {
    /// Its frequency, as a multiple of the note's.
    float Ratio = 1.0f;
    float Gain = 1.0f;
    /// How long it rings, as a share of the note's decay.
    float Length = 1.0f;

    void ReadFrom(const JsonReader& json);
};

enum class Wave { Tone, Noise };

/// One instrument, and the notes that it plays.
struct SoundLayer {
    static void Describe(TypeBuilder<SoundLayer>& type);

    Wave Source = Wave::Tone;
    std::vector<Note> Notes;
    float Gain = 1.0f;

    /// The seconds in which a note swells, stays level, and dies away.
    float Attack = 0.003f;
    float Hold = 0.0f;
    float Decay = 0.2f;

    /// A note begins at this multiple of its pitch, and has all but reached it after `SlideTime`.
    float SlideFrom = 1.0f;
    float SlideTime = 0.05f;

    std::vector<Partial> Partials{Partial{}};
    /// How narrow the band of noise around the pitch is: 0.5 hisses, 20 whistles.
    float Resonance = 1.0f;

    /// For rattles and crackles: each note is followed by this many more within `ScatterTime`, at
    /// chance strengths and at pitches up to `ScatterPitch` semitones off.
    int Scatter = 0;
    float ScatterTime = 0.2f;
    float ScatterPitch = 0.0f;

    /// Adds the layer to mono `samples` at `kSampleRate`, and lengthens them as far as it rings.
    /// Throws `ArgumentError` for a value out of range.
    void MixInto(std::vector<float>& samples, RandomGenerator& random) const;
};

}  // namespace engine
