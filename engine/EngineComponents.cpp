/*
 * Fills a component registry with the engine's built-in components, pairing each C++ type with a
 * text name.
 */
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/EdgeCollider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextBlock.h"
#include "engine/TextMesh.h"
#include "engine/WheelJoint2D.h"

namespace eng {

// The registry belongs to the caller and nothing global is touched here. The names are plain
// strings, independent of the class names: renaming a class leaves its registered name as it was,
// while editing a string changes the name the type is registered under. A new component type needs
// its own line to be registered by this function.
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
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<EdgeCollider2D>("EdgeCollider2D");
    registry.Register<WheelJoint2D>("WheelJoint2D");
}

}  // namespace eng
