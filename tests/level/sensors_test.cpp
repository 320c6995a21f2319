/*
 * Checks a sensor that finds colliders inside a wedge in front of it, by calling its scan directly
 * or letting frames trigger it. Each test places boxes around the origin, scans, and then reads
 * the found objects, the reports, the filtered buffer or the debug shapes. The sensor comes from
 * the fixture, with a reach of 10 and 30 degrees to either side, and filtering works on what the
 * latest scan found.
 */
#include <array>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/mesh/mesh_filter.h"
#include "engine/physics/colliders.h"
#include "engine/render/gizmos.h"
#include "level/register_types.h"
#include "level/sensors/wedge_sensor.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace Korvane::Hypercasual::Sensors {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

class WedgeSensorTest : public testing::Test {
protected:
    Ref<SceneObject> Place(const Vec3& position, std::string_view layer = "Player") {
        const auto object = runtime.Spawn(fmt::format(
            R"({{"Layer": "{}", "Components": {{"BoxCollider": {{"Size": 0.4}}}}}})", layer));
        object->GetTransform().SetPosition(position);
        return object;
    }

    // A point 5 units from the sensor, turned from straight ahead about the vertical axis.
    static Vec3 Aside(float degrees) {
        return engine::AngleAxis(degrees, engine::kUp) * Vec3(0, 0, 5);
    }

    support::TestRuntime runtime{RegisterLevelTypes};
    // Initialised from the runtime, so it must stay declared after it.
    Ref<WedgeSensor> sensor = runtime
                                  .Spawn(R"({"Components": {"MeshFilter": {}, "WedgeSensor":
        {"scanLayers": ["Player", "Water"], "occlusionLayers": ["Ground"], "scanFrequency": 25}}})")
                                  ->GetComponent<WedgeSensor>();
};

TEST_F(WedgeSensorTest, SeesWhatIsNearInFrontAndNotHidden) {
    Place({0, 0.5f, 3}, "Ground");
    Place(Aside(29) * 0.5f, "Ground");
    // Reach is measured to the object's position: (-2, 9.7) is 9.9 away and (-2, 9.9) is 10.1,
    // though that box's near corner is within 10. Sight is tested level, half a unit up. The first
    // blocker spans 0.3 to 0.7 there and hides even the target 4 up; the second ends at 0.2 and
    // hides nothing.
    const std::pair<Vec3, bool> isSeen[] = {
        {{0, 0, 2}, true},      {{0, 0, 5}, false}, {{0, 4, 5}, false}, {{-2, 0, 9.7f}, true},
        {{-2, 0, 9.9f}, false}, {Aside(29), true},  {Aside(-29), true}, {Aside(31), false},
        {{0, 0, -2}, false},    {{0, 5, 0}, true},
    };
    for (const auto& [position, expected] : isSeen) {
        const auto target = Place(position);
        sensor->Scan();
        EXPECT_EQ(sensor->Objects().size(), expected ? 1U : 0U) << testing::PrintToString(position);
        DestroyImmediate(target);
    }
}

TEST_F(WedgeSensorTest, ReportsEachColliderOfItsLayersAtItsFrequency) {
    Place({0, 0, 2})->AddComponent<engine::SphereCollider>();
    Place({0, 0, 3}, "Default");
    int reports = 0;
    const auto subscription = sensor->OnObjectDetected().Subscribe([&] { ++reports; });
    runtime.Step(60);
    // The box and the sphere on one object count separately, so 25 scans in a second make 50
    // reports. The object on the "Default" layer adds none.
    EXPECT_EQ(reports, 2 * 25);

    const auto gizmos = engine::Gizmos::Collect(false);
    EXPECT_EQ(gizmos.size(), 6U);
    EXPECT_EQ(std::ranges::count(gizmos, engine::kGreen, &engine::Gizmo::Color), 2);
}

TEST_F(WedgeSensorTest, ScansFiftyCollidersAtMostWithoutAllocating) {
    for (int i = 0; i < 60; ++i) {
        Place({0, 0, 5});
    }
    const auto subscription = sensor->OnObjectDetected().Subscribe([] {});
    // This first scan lets the sensor's storage grow, so that the second can be measured without
    // it.
    sensor->Scan();

    const std::int64_t before = support::AllocationCount();
    sensor->Scan();
    EXPECT_EQ(support::AllocationCount(), before);
    EXPECT_EQ(sensor->Objects().size(), 50U);
}

TEST_F(WedgeSensorTest, FiltersByLayerUntilTheBufferIsFull) {
    const std::array objects = {Place({0, 0, 4}), Place({0, 0, 3}, "Water"), Place({0, 0, 2}),
                                Place({0, 0, 1})};
    sensor->Scan();

    std::array<Ref<SceneObject>, 2> buffer;
    EXPECT_EQ(sensor->Filter({}, "Player"), 0);
    EXPECT_EQ(sensor->Filter(buffer, "Nowhere"), 0);
    EXPECT_EQ(sensor->Filter(buffer, "Water"), 1);
    // Three objects match but the buffer holds two. They come in the order of placement, and the
    // "Water" object written before is overwritten.
    EXPECT_EQ(sensor->Filter(buffer, "Player"), 2);
    EXPECT_THAT(buffer, testing::ElementsAre(objects[0], objects[2]));
}

TEST_F(WedgeSensorTest, ShowsItsFieldOfViewAsAWedgeThatFacesOutwards) {
    const engine::Mesh& mesh = *sensor->GetComponent<engine::MeshFilter>()->Mesh;
    ASSERT_EQ(mesh.Vertices().size(), 132U);
    EXPECT_THAT(mesh.LocalBounds().Min, support::IsNear({-5, 0, 0}));
    // At 30 degrees to the side a reach of 10 gives 10 * sin(30) = 5 across.
    EXPECT_THAT(mesh.LocalBounds().Max, support::IsNear({5, 1, 10}));
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        // The point (0, 0.5, 5) lies inside the wedge, which is convex, so an outward normal has a
        // positive product with the way from there to its vertex.
        EXPECT_GT(glm::dot(mesh.Data().Normals[i], mesh.Vertices()[i] - Vec3(0, 0.5f, 5)), 0) << i;
    }
}

}  // namespace
}  // namespace Korvane::Hypercasual::Sensors
