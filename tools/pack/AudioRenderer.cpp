#include "pack/AudioRenderer.h"

#include "pack/MidiLength.h"
#include "pack/Process.h"
#include "pack/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double MusicLoudness = -20;
constexpr double SoundLoudness = -18;
constexpr double SoundWindowSeconds = 0.1;
// Leaves room for the encoder's overshoot and for clips that play over each other.
constexpr double PeakCeiling = -3;
constexpr double ScoreFadeShare = 0.35;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteSamples(const Waveform& clip, const fs::path& path) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(clip.samples.data()),
               static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Runs sox from an input through effects and takes its samples. -R seeds its noise the same way every time.
Waveform ReadThroughSox(const std::vector<std::string>& input, std::size_t channels,
                        const std::vector<std::string>& effects = {}) {
    std::vector<std::string> command{"sox", "-R", "-V1"};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), {"-t", "f32", "-c", std::to_string(channels), "-"});
    command.insert(command.end(), effects.begin(), effects.end());
    const std::string bytes = RunProcess(command);
    if (bytes.empty()) {
        throw std::runtime_error("sox made no sound");
    }
    Waveform clip{.channels = channels, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(float));
    return clip;
}

// Given a missing soundfont, fluidsynth would quietly play another one, or silence.
std::string SoundFont() {
    const char* chosen = std::getenv("TWINFORGE_SOUNDFONT");
    std::string path = chosen != nullptr ? chosen : DefaultSoundFont;
    if (!fs::exists(path)) {
        throw std::runtime_error("no soundfont at " + path +
                                 ": install musescore-general-soundfont-small or set TWINFORGE_SOUNDFONT");
    }
    return path;
}

Waveform RenderScore(const fs::path& source, const std::string& workStem, bool isLoop) {
    const std::string midi = workStem + ".mid";
    const std::string wave = workStem + ".wav";
    // abc2midi exits with 0 even when a bar is short, which would put a voice out of step for the rest of the piece.
    const std::string report = RunProcess({"abc2midi", source.string(), "-o", midi});
    if (report.find("\nError") != std::string::npos || report.find("\nWarning") != std::string::npos) {
        throw std::runtime_error(report);
    }
    const MidiLength length = MeasureMidi(ReadFile(midi));

    // An empty command file keeps the user's own synthesiser settings out of the build.
    RunProcess({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(Waveform::Rate), "-O", "float", "-T",
                "wav", "-F", wave, "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", SoundFont(),
                midi});
    Waveform clip = ReadThroughSox({wave}, isLoop ? 2 : 1, {"highpass", "30"});
    fs::remove(midi);
    fs::remove(wave);

    if (isLoop) {
        clip.FoldIntoLoop(std::round(length.seconds / length.secondsPerBar) * length.secondsPerBar);
    } else {
        clip.samples.resize(clip.SamplesIn(length.seconds));
        clip.FadeOut(length.seconds * ScoreFadeShare);
    }
    return clip;
}

// A layer reads: start, length and attack in seconds, peak in decibels, wave, pitch ("-" for noise), sox effects.
void MixLayer(const std::string& line, Waveform& clip) {
    std::istringstream words(line);
    double start = 0;
    double length = 0;
    double attack = 0;
    double peak = 0;
    std::string wave;
    std::string pitch;
    if (!(words >> start >> length >> attack >> peak >> wave >> pitch) || start < 0 || attack < 0 || length <= attack) {
        throw std::runtime_error("expected start, length, a shorter attack, peak, wave and pitch in: " + line);
    }
    std::vector<std::string> effects{"synth", std::to_string(length), wave};
    if (pitch != "-") {
        effects.push_back(pitch);
    }
    // The oscillators run at full scale, so a resonant filter would clip.
    effects.insert(effects.end(), {"gain", "-12"});
    for (std::string word; words >> word;) {
        effects.push_back(word);
    }
    Waveform layer = ReadThroughSox({"-r", std::to_string(Waveform::Rate), "-n"}, 1, effects);
    // What sox makes of a falling "A/B" sweep on any wave but a sine, with no complaint.
    if (std::ranges::max(layer.samples) <= 0) {
        throw std::runtime_error("the wave does not swing (a falling sweep may need A:B for A/B) in: " + line);
    }
    layer.Shape(attack);
    layer.Amplify(peak - layer.Peak());
    clip.Mix(layer, start);
}

Waveform RenderRecipe(const std::string& text) {
    Waveform clip;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (!line.starts_with('#')) {
            MixLayer(line, clip);
        }
    }
    return clip;
}

double LevelShift(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mark;
        std::string key;
        double decibels = 0;
        if (words >> mark >> key >> decibels && (mark == "%" || mark == "#") && key == "level") {
            return decibels;
        }
    }
    return 0;
}

void Normalise(Waveform& clip, double shift, bool isLoop) {
    const double wanted =
        isLoop ? MusicLoudness - clip.Loudness(clip.Seconds()) : SoundLoudness - clip.Loudness(SoundWindowSeconds);
    clip.Amplify(std::min(wanted + shift, PeakCeiling - clip.Peak()));
}

void Render(const fs::path& source, const fs::path& outputOgg, const std::string& workStem, bool isLoop) {
    const bool isScore = source.extension() == ".abc";
    if (!isScore && (isLoop || source.extension() != ".sox")) {
        throw std::runtime_error("a loop is made from an .abc file, a sound from an .abc or a .sox file");
    }
    const std::string text = ReadFile(source);
    Waveform clip = isScore ? RenderScore(source, workStem, isLoop) : RenderRecipe(text);
    Normalise(clip, LevelShift(text), isLoop);
    if (!isLoop) {
        clip.TrimLeadingSilence();
    }

    const std::string raw = workStem + ".f32";
    const std::string encoded = workStem + ".unchecked.ogg";
    WriteSamples(clip, raw);
    RunProcess({"sox", "-R", "-r", std::to_string(Waveform::Rate), "-c", std::to_string(clip.channels), raw, "-C", "5",
                "--comment", "", encoded});
    fs::remove(raw);
    CheckWaveform(ReadThroughSox({encoded}, clip.channels), isLoop);
    fs::create_directories(outputOgg.parent_path());
    fs::copy_file(encoded, outputOgg, fs::copy_options::overwrite_existing);
    fs::remove(encoded);
}

}  // namespace

void RenderAudio(const fs::path& source, const fs::path& outputOgg, const fs::path& workDir, bool isLoop) {
    try {
        fs::create_directories(workDir);
        // Absolute, so that no program can take a path for an option.
        Render(fs::absolute(source), fs::absolute(outputOgg), fs::absolute(workDir / source.filename()).string(),
               isLoop);
    } catch (const std::exception& error) {
        throw std::runtime_error(source.string() + ": " + error.what());
    }
}

}  // namespace pack
