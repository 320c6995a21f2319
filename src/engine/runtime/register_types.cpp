/*
 * Adds the engine's own scene objects, assets and components to a type registry, one group for
 * each area. The Runtime constructor calls it before it lets the options register further types,
 * so those come on top of the engine's. Loading the application settings and running the
 * registry's launch steps both follow.
 */
#include "engine/runtime/register_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_noise.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vector_sprite.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform, Template, DataAsset>();
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>();
    types.Add<Mesh, MeshFilter>();
    // Renderer and RibbonRenderer are left out, being abstract; TrailRenderer names its base in
    // its own Describe.
    types.Add<Texture, Sprite, Material, SkyMaterial, Environment, Light, Camera, MeshRenderer,
              LineRenderer, TrailRenderer, Outline>();
    types.Add<RectTransform, Canvas, CanvasGroup, Graphic, Image, Text, VectorSprite, Button,
              Toggle, Joystick, ScrollSnap>();
    // Registering does not make particles move or show: Runtime advances them in Step and
    // subscribes their drawing in its constructor.
    types.Add<ParticleSystem>();
    types.Add<AnimationClip, AnimationMachine, Animator, ClipPlayer>();
    types.Add<VirtualCamera, CameraNoise>();
    types.Add<AudioClip, AudioSource>();
    types.Add<NavigationMesh, NavigationArea>();
}

}  // namespace engine
