#include "engine/runtime/register_types.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform, Template, DataAsset>();
    types.Add<Mesh, MeshFilter>();
    types.Add<Texture, Sprite, Material, SkyMaterial, Environment, Light, Camera, MeshRenderer,
              LineRenderer, TrailRenderer, Outline>();
}

}  // namespace engine
