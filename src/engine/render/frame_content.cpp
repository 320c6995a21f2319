/*
 * Fills a frame with what the launch shows. The environment comes first, then the main camera's
 * view with lights, renderers and outlines, then the gizmos, and last what the listeners of
 * `Collecting` add. The order matters: the view's reach needs the fog, and whatever is drawn
 * relative to the camera needs the view.
 */
#include "engine/render/frame_content.h"

#include "engine/render/gizmo_drawing.h"
#include "engine/render/outline.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Clearing the vectors keeps their memory for the next frame. Sky and air are left out because
// `GatherEnvironment` overwrites both.
void Clear(FrameContent& frame) {
    frame.View = {};
    frame.Sun = {};
    frame.Lights.clear();
    frame.Meshes.clear();
    frame.ShadowCasters.clear();
    frame.Outlines.clear();
    frame.Ribbons.clear();
    frame.Billboards.clear();
    frame.InWorld.Clear();
    frame.OnScreen.Clear();
    frame.Gizmos.clear();
}

void GatherEnvironment(FrameContent& frame) {
    // `Current` would add an environment to a scene that has none, so the roster is asked first.
    // Such a scene gets the default sky and air.
    const Environment* environment =
        Environment::AllEnabled().empty() ? nullptr : &Environment::Current();
    const SkyMaterial* sky = environment ? environment->Sky.Get() : nullptr;
    frame.Air = environment ? static_cast<const Atmosphere&>(*environment) : Atmosphere();
    frame.Sky = sky ? static_cast<const SkyGradient&>(*sky) : SkyGradient();
}

void GatherWorld(const Camera& camera, FrameContent& frame, DrawList& list) {
    const Transform& eye = camera.GetTransform();
    const Mat4 worldToClip = camera.WorldToClip();
    frame.View = {.Position = eye.Position(),
                  .Right = eye.Right(),
                  .Up = eye.Up(),
                  .Forward = eye.Forward(),
                  .WorldToClip = worldToClip,
                  .Volume = Frustum(worldToClip),
                  .Reach = std::min(frame.Air.FogEnd, camera.FarPlane)};

    for (const Light* light : Light::AllEnabled()) {
        if (light->Kind == LightKind::Sun) {
            // With several suns, the last in the roster counts.
            frame.Sun = Sunlight(*light, camera);
        } else {
            list.AddLight(
                {light->GetTransform().Position(), light->Color * light->Intensity, light->Range});
        }
    }
    for (Renderer* renderer : Renderer::AllEnabled()) {
        renderer->Draw(list);
    }
    for (const Outline* outline : Outline::AllEnabled()) {
        outline->Draw(list);
    }
}

}  // namespace

void FrameContent::Gather(GizmoPass gizmos) {
    Clear(*this);
    GatherEnvironment(*this);

    DrawList list(*this);
    // Without a camera the view stays at its defaults, yet gizmos and listeners still get their
    // turn.
    if (const Ref<Camera> camera = Camera::Main()) {
        GatherWorld(*camera, *this, list);
    }
    if (gizmos != GizmoPass::None) {
        Gizmos = Gizmos::Collect(gizmos == GizmoPass::AllSelected);
        for (const Gizmo& gizmo : Gizmos) {
            DrawGizmo(gizmo, list);
        }
    }
    list.Collect();

    // Waits until everyone has had the chance to add lights. Squared distances sort the same as
    // plain ones.
    std::ranges::sort(Lights, {}, [this](const PointLight& light) {
        return SquaredLength(light.Position - View.Position);
    });
    Lights.resize(std::min(Lights.size(), kMostLights));
}

}  // namespace engine
