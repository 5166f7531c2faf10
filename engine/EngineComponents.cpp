#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextBlock.h"
#include "engine/TextMesh.h"

namespace eng {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SpriteMask>("SpriteMask");
    registry.Register<TextMesh>("TextMesh");
    registry.Register<TextBlock>("TextBlock");
    registry.Register<Animator>("Animator");
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace eng
