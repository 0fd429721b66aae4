#pragma once

#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

/// The speakers. Audio sources are heard while one of these is open, and run silently otherwise. It streams one main
/// clip at a time; one-shots are decoded once and mixed over it.
class AudioDevice {
public:
    /// Null, with a warning in the log, when the machine has no sound device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// Null when none is open.
    static AudioDevice* Current() { return current_; }

    /// A pause lets go of the sound device. One-shots end; the main clip goes on afterwards from where it was.
    void SetPaused(bool isPaused);

    void Stream(const AudioSource& source, const AudioClip& clip, bool loops, float volume);
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume);
    /// Both act on everything that the source is playing.
    void SetVolume(const AudioSource& source, float volume);
    void Stop(const AudioSource& source);

private:
    struct Mixer;

    AudioDevice();

    static inline AudioDevice* current_ = nullptr;

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
