#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// A sound by asset path, "Sounds/break": <root>/Sounds/break.wav or .ogg. The
// file is read and checked when loaded, with or without a sound device, and
// decoded for the device the first time it plays.
class AudioClip {
 public:
  AudioClip(std::string path, std::string bytes, float length)
      : path_(std::move(path)), bytes_(std::move(bytes)), length_(length) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return path_; }
  // Seconds; negative when the format does not say (Ogg).
  float length() const { return length_; }
  const std::string& bytes() const { return bytes_; }

  // Checks a sound file: a well-formed WAV or an Ogg stream. Sets length.
  static bool Check(const std::string& bytes, float& length, std::string& problem);
  // "Sounds/break" -> <root>/Sounds/break.wav (or .ogg), checked; the asset loader.
  static std::unique_ptr<AudioClip> Load(std::string_view path, std::string& error);

 private:
  friend class Audio;

  std::string path_;
  std::string bytes_;
  float length_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool failed_ = false;
};

}  // namespace engine
