/*
 * Finds objects inside a wedge in front of its own object, at a steady rate. The frame handler
 * adds up time and starts a scan, which collects colliders in a sphere, keeps those that pass the
 * sight test and signals each one. The collider array and its count stay valid until the next
 * scan, and the debug drawing reads them too. The interval and the wedge mesh are derived from the
 * settings, so they must be rebuilt whenever a setting changes.
 */
#include "level/sensors/wedge_sensor.h"

#include <algorithm>
#include <numeric>

#include "engine/base/time.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"

namespace Korvane::Hypercasual::Sensors {

namespace {

using engine::Vec3;

constexpr int kSegments = 10;
constexpr float kMarkerRadius = 0.2f;

// Gives each triangle three vertices of its own, so the indices simply count up. The two side
// walls take 12 vertices and each of the 10 segments another 12, which makes 132 vertices or 44
// triangles.
engine::MeshData BuildWedge(float distance, float angle, float height) {
    engine::MeshData wedge;
    const auto add = [&](std::initializer_list<Vec3> corners) {
        wedge.Vertices.insert(wedge.Vertices.end(), corners);
    };
    const auto rim = [&](int step) {
        // Spreads the steps evenly from -angle to +angle. With an angle of 30 each step turns 6
        // degrees: step 0 is at -30, step 5 straight ahead and step 10 at +30.
        const float degrees = -angle + static_cast<float>(step) * 2.0f * angle / kSegments;
        return engine::AngleAxis(degrees, engine::kUp) * engine::kForward * distance;
    };
    const Vec3 center(0.0f);
    const Vec3 up = engine::kUp * height;

    const Vec3 leftmost = rim(0);
    const Vec3 rightmost = rim(kSegments);
    add({center, leftmost, leftmost + up, leftmost + up, up, center});
    // Wound the opposite way to the left wall, so that both walls face outwards. The top and
    // bottom triangles below are opposite for the same reason.
    add({center, up, rightmost + up, rightmost + up, rightmost, center});
    for (int i = 0; i < kSegments; ++i) {
        const Vec3 left = rim(i);
        const Vec3 right = rim(i + 1);
        add({left, right, right + up, right + up, left + up, left});
        add({up, left + up, right + up});
        add({center, right, left});
    }

    wedge.Triangles.resize(wedge.Vertices.size());
    std::iota(wedge.Triangles.begin(), wedge.Triangles.end(), 0);
    wedge.Normals = engine::CalculateNormals(wedge);
    return wedge;
}

}  // namespace

void WedgeSensor::Describe(engine::TypeBuilder<WedgeSensor>& type) {
    type.Field("scanLayers", &WedgeSensor::scanLayers_)
        .Field("occlusionLayers", &WedgeSensor::occlusionLayers_)
        .Field("scanFrequency", &WedgeSensor::scanFrequency_)
        .Field("distance", &WedgeSensor::distance_)
        .Field("angle", &WedgeSensor::angle_)
        .Field("height", &WedgeSensor::height_);
}

void WedgeSensor::Scan() {
    count_ = engine::Physics::OverlapSphere(GetTransform().Position(), distance_, colliders_,
                                            scanLayers_);
    // Clearing keeps the capacity reserved at creation, which is as large as the collider array,
    // so refilling the list never has to grow it.
    objects_.clear();
    for (const engine::Ref<engine::Collider>& collider : Candidates()) {
        // A subscriber may have destroyed one that was still to come.
        if (collider && IsInSight(collider->GetSceneObject())) {
            // Stored before the signal goes out, so a subscriber that reads the list already finds
            // this object in it, but not those still to be tested.
            objects_.emplace_back(&collider->GetSceneObject());
            onObjectDetected_.Emit(collider->GetSceneObject());
        }
    }
}

bool WedgeSensor::IsInSight(const engine::SceneObject& target) const {
    const Vec3 position = GetTransform().Position();
    const Vec3 way = target.GetTransform().Position() - position;
    const Vec3 levelWay(way.x, 0.0f, way.z);
    // Distance is measured in space but the angle only on the level. A target 7 ahead and 8 up is
    // about 10.6 away, so a distance of 10 rejects it although it lies straight ahead.
    if (glm::length(way) > distance_ ||
        engine::AngleBetween(levelWay, GetTransform().Forward()) > angle_) {
        return false;
    }
    // The line runs level at half the wedge's height, so an obstacle lower than that does not hide
    // the target.
    const Vec3 eye = position + engine::kUp * (height_ / 2.0f);
    return !engine::Physics::Linecast(eye, eye + levelWay, occlusionLayers_);
}

int WedgeSensor::Filter(std::span<engine::Ref<engine::SceneObject>> buffer,
                        std::string_view layerName) const {
    const int layer = engine::Layers::Current().NameToLayer(layerName);
    std::size_t copied = 0;
    for (const engine::Ref<engine::SceneObject>& object : objects_) {
        // Objects destroyed since the scan are skipped. Once the buffer is full the rest are
        // passed over, and slots beyond the returned number are left untouched.
        if (copied < buffer.size() && object && object->Layer() == layer) {
            buffer[copied++] = object;
        }
    }
    return static_cast<int>(copied);
}

void WedgeSensor::HandleCreated() {
    // Must come first, because it creates the mesh that the filter is given below.
    ApplySettings();
    objects_.reserve(kMostColliders);
    if (const auto filter = GetComponent<engine::MeshFilter>()) {
        filter->Mesh = mesh_.get();
    }
}

void WedgeSensor::HandleFrame() {
    sinceScan_ += engine::Time::DeltaTime();
    if (sinceScan_ >= scanInterval_ - engine::Time::kTolerance) {
        // What is left over counts towards the next scan, but scans never pile up.
        sinceScan_ = std::min(sinceScan_ - scanInterval_, scanInterval_);
        Scan();
    }
}

void WedgeSensor::HandleDrawGizmos() {
    namespace Gizmos = engine::Gizmos;
    const engine::Transform& transform = GetTransform();

    Gizmos::SetColor(engine::kWhite);
    Gizmos::DrawWireSphere(transform.Position(), distance_);
    for (const engine::Ref<engine::Collider>& collider : Candidates()) {
        if (collider) {
            Gizmos::DrawSphere(collider->GetTransform().Position(), kMarkerRadius);
        }
    }

    // Seen objects are marked again in green, after the white markers of everything the sphere
    // caught.
    Gizmos::SetColor(engine::kGreen);
    for (const engine::Ref<engine::SceneObject>& object : objects_) {
        if (object) {
            Gizmos::DrawSphere(object->GetTransform().Position(), kMarkerRadius);
        }
    }

    Gizmos::SetColor(engine::kRed);
    Gizmos::DrawMesh(mesh_.get(), transform.Position(), transform.Rotation(),
                     transform.WorldScale());
}

void WedgeSensor::ApplySettings() {
    scanInterval_ = 1.0 / scanFrequency_;
    mesh_ = engine::MakeObject<engine::Mesh>();
    mesh_->SetData(BuildWedge(distance_, angle_, height_));
}

}  // namespace Korvane::Hypercasual::Sensors
