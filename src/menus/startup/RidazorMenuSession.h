#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "menus/startup/PausedGame.h"

#include <memory>
#include <vector>

namespace ostravel {

class AdGamePause;
class AudioSource;

/// Opens the start-up scene as a menu over the running game, and closes it again. It goes on the game's root object:
/// what lies below that object is hidden and silenced for as long as the menu is open.
class RidazorMenuSession final : public Component {
public:
    RidazorMenuSession();
    ~RidazorMenuSession() override;

    /// The open session, or none.
    static RidazorMenuSession* Current();
    static void ResetSession();

    /// The game must live as long as this component.
    void Open(PausedGame& game);
    /// Ignored until the menu has loaded.
    void Resume(bool newHeap);
    /// Drops the session and its pause without bringing the game back.
    void ForgetForLocalDataDeletion();

    bool Opened() const { return opened; }
    PausedGame* Pilot() const { return pilot; }

    void OnDestroy() override;

private:
    template <class T>
    void SwitchOff();
    void PauseVoices();
    void RestoreGame();
    void EndSession();
    Sequence LoadMenu();

    PausedGame* pilot = nullptr;
    bool opened = false;
    bool transitioning = false;
    std::unique_ptr<AdGamePause> pause;
    std::vector<Handle<Component>> visuals; // in the order in which they were switched off
    std::vector<Handle<AudioSource>> voices;
};

} // namespace ostravel
