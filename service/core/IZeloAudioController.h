#pragma once

namespace service {

// What the service layer may ask of the game's audio.
class IZeloAudioController {
public:
    virtual ~IZeloAudioController() = default;

    // Silence everything (the app or an advertisement takes the screen).
    virtual void SetPauseOn() = 0;
    // Read the player's music and sound switches again.
    virtual void UpdateChange() = 0;
    // Start the remembered music again.
    virtual void SetPauseOff() = 0;

    // The game's live audio, so the settings switches reach it at once.
    static IZeloAudioController* _this() { return mi_this; }
    // Set by the game's audio when it starts and (with null) when it goes.
    static void SetThis(IZeloAudioController* audio) { mi_this = audio; }

private:
    inline static IZeloAudioController* mi_this = nullptr;
};

}  // namespace service
