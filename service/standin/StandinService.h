#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// The stand-in service layer: just enough of the service center and the ads
// facade for the game to start and play, over the real service UI (layout
// registry, service fader, localisation, touch blockers). Everything under
// service/standin/ goes when the real service center lands.
namespace service::standin {

// Makes ZeloCenter::Create build the stand-in center: a persistent object that
// answers _INSTA on the next frame.
void Install();

// Builds the stand-in center's object now (Install's creator uses it).
eng::GameObject* Build(eng::Engine& engine);

}  // namespace service::standin
