#pragma once
/// A tone from the sound card: a sine of one pitch at a time, for as long as it is asked for.
/// The audio library (ALSA's libasound.so.2) is loaded when a tone is first played; without
/// the library or an audio device nothing is heard and nothing is reported.
namespace CP {

/// Plays (or keeps playing) a tone of `hz`; the pitch follows at once, without a click.
void playTone(double hz);
/// Lets the tone fall silent.
void stopTone();
/// True once a tone could be played on an audio device.
bool soundWorks();

}  // namespace CP
