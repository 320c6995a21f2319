/*
 * Checks the core extension helpers for vectors, transforms, components, objects, physics, meshes,
 * animators and input against a small running engine. Apart from the vector test, the cases share
 * one fixture, which builds a fresh four-object hierarchy for each test, so a test may move,
 * switch off or destroy its objects without touching the next. The top object is both shifted and
 * scaled, so a mix-up of local and world space changes the results. Many expected values follow
 * from the world positions in that hierarchy.
 */
#include <gmock/gmock.h>

#include "core/extensions/kor_animator_ext.h"
#include "core/extensions/kor_component_ext.h"
#include "core/extensions/kor_engine_object_ext.h"
#include "core/extensions/kor_physics_ext.h"
#include "core/extensions/kor_render_ext.h"
#include "core/extensions/kor_transform_ext.h"
#include "core/utils/kor_input_util.h"
#include "core/utils/kor_vector3_util.h"
#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "support/matchers.h"
#include "support/pointer.h"

namespace Korvane::Engine::Extensions {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

struct Marker : engine::Component {};

// Joins the names in the order the walk yields them, so that one string comparison checks both
// content and order.
std::string NamesOf(engine::Generator<Ref<Transform>> transforms) {
    std::string names;
    for (const Ref<Transform>& transform : transforms) {
        names += transform->GetSceneObject().Name() + " ";
    }
    return names;
}

class EngineExt : public testing::Test {
protected:
    // The runtime must stay the first member: members are initialised in order of declaration, and
    // the transforms below come from its Spawn.
    support::TestRuntime runtime;
    // The root's scale doubles its children's offsets: A and A1 stand at (10, 2, 0) in the world
    // and B at (10, -2, 0).
    Transform& root =
        runtime
            .Spawn(R"({"Name": "Root", "Position": [10, 0, 0], "Scale": 2, "Children": [
        {"Name": "A", "Position": [0, 1, 0], "Children": [{"Name": "A1"}]},
        {"Name": "B", "Position": [0, -1, 0]}]})")
            ->GetTransform();
    Transform& a = *root.Find("A");
    Transform& a1 = *root.Find("A/A1");
    Transform& b = *root.Find("B");
};

TEST(Vector3Ext, ChangesOnlyTheNamedAxes) {
    using namespace KorVector3Ext;
    const Vec3 v(1, 2, 3);
    // Axes that a helper does not name must keep their values: DecreaseXY takes (1, 5) from x and
    // y and gives (0, -3, 3).
    const std::pair<Vec3, Vec3> cases[] = {
        {SetY(v, 9), {1, 9, 3}},          {SetNewXZ(v, {4, 7}), {4, 2, 7}},
        {IncreaseYZ(v, 1, 2), {1, 3, 5}}, {DecreaseXY(v, {1, 5}), {0, -3, 3}},
        {DecreaseNewZ(v, 1), {1, 2, 2}},  {ResetXZ(v), {0, 2, 0}},
    };
    for (const auto& [made, expected] : cases) {
        EXPECT_THAT(made, IsNear(expected));
    }
    EXPECT_EQ(XZ(v), Vec2(1, 3));
    // Both results are compared as a Vec2: the first pairs the new x = 4 with v's own y = 2, the
    // second v's own x = 1 with the new y = 5.
    EXPECT_EQ(ToVector4XZ(v, 4, 9, 1), Vec2(4, 2));
    EXPECT_EQ(ToVector4YZ(v, Vec2(5, 6)), Vec2(1, 5));
}

TEST_F(EngineExt, MovesInWorldSpace) {
    using namespace KorTransformExt;
    // A's world height is 1 * 2 = 2, so adding 1 gives 3. Adding it to the local height would give
    // (1 + 1) * 2 = 4.
    IncreasePositionY(SetPositionXZ(a, Vec2(4, 7)), 1.0f);
    EXPECT_THAT(a.Position(), IsNear(Vec3(4, 3, 7)));

    a.SetLocalScale({2, 4, 0.5f});
    EXPECT_THAT(Invert(a), IsNear(Vec3(0.5f, 0.25f, 2)));
    // The position is reset in the world, although the parent stands at x = 10, but the scale is
    // reset relative to the parent.
    ResetTransform(a);
    EXPECT_THAT(a.Position(), IsNear(Vec3(0)));
    EXPECT_THAT(a.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(EngineExt, WalksTheHierarchy) {
    using namespace KorTransformExt;
    // The walk goes depth first, so A1 comes before its parent's sibling B.
    EXPECT_EQ(NamesOf(GetChildren(&root)), "A A1 B ");
    EXPECT_EQ(NamesOf(GetChildren(&root, false)), "A B ");
    EXPECT_EQ(NamesOf(GetParents(&a1)), "A Root ");
    EXPECT_THAT(GetCenterPosition(GetChildren(&root, false)), IsNear(Vec3(10, 0, 0)));
    // The root has no parents, and the centre of nothing is not a number rather than zero, so
    // callers must allow for that.
    EXPECT_TRUE(std::isnan(GetCenterPosition(GetParents(&root)).x));
    // The search begins with the object itself and compares with a scale of 1 by default. A1 and A
    // have that scale, so root is the first to differ. Compared with 2, A1 differs at once, while
    // root finds nothing and yields null.
    EXPECT_EQ(GetFirstParentHasDifferentLocalScale(a1), &root);
    EXPECT_EQ(GetFirstParentHasDifferentLocalScale(a1, Vec3(2)), &a1);
    EXPECT_FALSE(GetFirstParentHasDifferentLocalScale(root, Vec3(2)));
}

TEST_F(EngineExt, LooksAtATargetWithoutTilting) {
    // Seen from A the target lies along +x once its height is ignored. Half the turn from +z to +x
    // leaves A facing (1, 0, 1).
    KorTransformExt::LookAtY(a, {15, 50, 0}, 0.5f);
    EXPECT_THAT(a.Forward(), IsNear(glm::normalize(Vec3(1, 0, 1))));

    KorTransformExt::LookAtY(a, {15, 50, 0});
    // A target straight above leaves no horizontal direction to face, so the previous direction
    // must stay.
    KorTransformExt::LookAtY(a, a.Position() + engine::kUp);
    EXPECT_THAT(a.Forward(), IsNear(engine::kRight));
}

TEST_F(EngineExt, SwitchesTheObjectThatTheConditionChooses) {
    using enum IKorVisibilityCondition;
    using KorTransformExt::ChangeVisibilityByCondition;
    // The root has no parent to switch, and None chooses nothing, so both report false. Reference
    // without an object is an error instead.
    EXPECT_FALSE(ChangeVisibilityByCondition(root, Parent, false));
    EXPECT_FALSE(ChangeVisibilityByCondition(root, None, false));
    EXPECT_THROW(ChangeVisibilityByCondition(root, Reference, false), engine::NullReferenceError);
    EXPECT_TRUE(ChangeVisibilityByCondition(a1, Parent, false));
    EXPECT_TRUE(ChangeVisibilityByCondition(a1, Reference, false, &b.GetSceneObject()));

    // Only the chosen objects are switched, here A as the parent of A1, and B. ActiveSelf ignores
    // the parents, so A1 still counts as active under an inactive A.
    EXPECT_TRUE(root.GetSceneObject().ActiveSelf() && a1.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf() || b.GetSceneObject().ActiveSelf());
}

TEST_F(EngineExt, LooksBelowThenAboveBeforeAddingAComponent) {
    // Each call repeats the search from A. Destroying the result of one call therefore exposes the
    // next place to look.
    const auto find = [&] {
        return KorSceneObjectExt::GetComponentAtAnyCost<Marker>(a.GetSceneObject());
    };
    const Ref<Marker> above = KorComponentExt::GetOrAddComponent<Marker>(root);
    EXPECT_EQ(KorComponentExt::GetOrAddComponent<Marker>(root), above);
    const Ref<Marker> below = KorComponentExt::AddComponent<Marker>(a1);

    EXPECT_EQ(find(), below);
    KorObjectExt::DestroyImmediate(below);
    EXPECT_EQ(find(), above);
    KorObjectExt::DestroyImmediate(above);
    // The earlier searches must not have added anything to A. Only the next one, with nothing left
    // below or above, creates the component there.
    EXPECT_FALSE(KorComponentExt::HasComponent<Marker>(a));
    EXPECT_EQ(&find()->GetTransform(), &a);
}

TEST_F(EngineExt, PicksTheFirstOfTheNearest) {
    const std::vector<Ref<Transform>> list = {nullptr, &b, &a};
    // A and B are both 2 away from root, so the earlier entry wins. The null entry is skipped.
    EXPECT_EQ(KorComponentExt::GetClosest(list, root.Position()), &b);
    EXPECT_EQ(KorComponentExt::GetClosest(list, {0, 1, 0}), &a);
    EXPECT_FALSE(KorComponentExt::GetClosest<Transform>({nullptr}, {}));
    EXPECT_EQ(KorComponentExt::GetSoClosest(a1, list | std::views::drop(1)), &a);
    EXPECT_FALSE(KorComponentExt::GetSoClosest(a1, std::vector<Ref<Transform>>()));

    // Their squares differ by 4, but both distances round to 6145: the first must win.
    a.SetPosition(root.Position() + Vec3(6145, 2, 0));
    // B is nearer by a hair, so comparing squared distances would choose it, although it comes
    // second in the list.
    b.SetPosition(root.Position() + Vec3(6145, 0, 0));
    EXPECT_EQ(KorComponentExt::GetSoClosest(root, std::vector<Ref<Transform>>{&a, &b}), &a);
}

TEST_F(EngineExt, DestroysAtOnceOutsidePlayAndSparesAssetFiles) {
    const Ref<SceneObject> inPlay = &a.GetSceneObject();
    const Ref<SceneObject> outsidePlay = &b.GetSceneObject();
    // During play the object outlives the call; outside play it is gone when the call returns.
    // Both are checked at the end, without a frame in between.
    KorObjectExt::Destroy(inPlay);
    engine::Application::Current().IsPlaying = false;
    KorObjectExt::Destroy(outsidePlay);
    EXPECT_TRUE(inPlay);
    EXPECT_FALSE(outsidePlay);

    const auto asset = engine::Assets::Loaded<engine::Template>().front();
    KorObjectExt::DestroyImmediate(asset);
    EXPECT_TRUE(asset);
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr(asset->AssetPath())));
}

TEST_F(EngineExt, FindsRealExtremeVertices) {
    const auto mesh = engine::Assets::Create<engine::Mesh>();
    // Without vertices the search returns its starting value, whose height of minus infinity any
    // finite vertex would beat.
    EXPECT_EQ(KorMeshExt::GetTopVertex(*mesh), Vec3(0, -engine::kInfinity, 0));

    mesh->SetData({.Vertices = {{2, 3, 0}, {5, 1, 1}, {1, 3, 2}, {5, 2, 3}}});
    // Two vertices share the greatest height and two the greatest x, and the first of each pair
    // wins. The result is a whole vertex, not a mix of the largest coordinates.
    EXPECT_EQ(KorMeshExt::GetTopVertex(*mesh), Vec3(2, 3, 0));
    EXPECT_EQ(KorMeshExt::GetBottomVertex(*mesh), Vec3(5, 1, 1));
    EXPECT_EQ(KorMeshExt::GetRightVertex(*mesh), Vec3(5, 1, 1));
    EXPECT_EQ(KorMeshExt::GetLeftVertex(*mesh), Vec3(1, 3, 2));
}

TEST_F(EngineExt, ThrowsOnlyWhereAThrowIsPossible) {
    const auto body = runtime.Add<engine::Rigidbody>();
    // A mass other than 1 shows that the resulting velocity does not depend on it.
    body->Mass = 5.0f;
    const std::pair<Vec3, float> impossible[] = {
        {{0, 0, 10}, 0.0f}, {{0, 0, 10}, 90.0f}, {{0, -11, 10}, 45.0f}, {{0, 5, 0}, 45.0f}};
    for (const auto& [target, angle] : impossible) {
        KorRigidbodyExt::ThrowAt(*body, target, angle);
        EXPECT_EQ(body->Velocity, Vec3(0)) << angle;
    }

    // At 45 degrees on level ground the squared speed is gravity times distance, 9.81 * 10 = 98.1,
    // shared equally between up and forward.
    KorRigidbodyExt::ThrowAt(*body, {0, 0, 10}, 45.0f);
    EXPECT_THAT(body->Velocity, IsNear(glm::normalize(Vec3(0, 1, 1)) * std::sqrt(98.1f)));
}

TEST_F(EngineExt, TestsCollidersByTheirBounds) {
    const auto upper = KorComponentExt::AddComponent<engine::BoxCollider>(a);
    const auto lower = KorComponentExt::AddComponent<engine::BoxCollider>(b);
    // The root's box spans heights -1 to 1 and A's 1 to 3, so they just touch, which counts as
    // colliding. B's box ends at -1 and stays clear of A's.
    const auto between = KorComponentExt::AddComponent<engine::BoxCollider>(root);
    const std::vector<Ref<engine::Collider>> others = {lower, between};

    EXPECT_FALSE(KorColliderExt::IsColliding(*upper, *lower));
    EXPECT_TRUE(KorColliderExt::IsColliding(*upper, others));
    EXPECT_FALSE(KorColliderExt::IsColliding(others, KorColliderExt::Colliders()));
    // Layer numbers wrap round at 32, so 32 means bit 0, which a mask of 1 contains.
    EXPECT_TRUE(KorLayerMaskExt::Contains({1}, 32));
}

TEST_F(EngineExt, DrawsRandomPointsWhereTheyBelong) {
    const auto box = KorComponentExt::AddComponent<engine::BoxCollider>(root);
    box->SetCenter({0, 3, 0});
    // The bounds start as a single point at the box's world centre, 0 + 2 * 3 = 6 high, and grow
    // with each sample.
    engine::Bounds seen{Vec3(10, 6, 0), Vec3(10, 6, 0)};
    for (int i = 0; i < 200; ++i) {
        seen.Encapsulate(KorBoxColliderExt::GetRandomPoint(*box));

        const Vec3 point =
            Utils::KorVector3Util::GetRandomVector3Between({}, {2, 4, 6}, 0.25f, 0.5f);
        // One random fraction serves all three axes, so the point stays on the line between the
        // ends. Fractions from 0.25 to 0.5 of x = 2 give 0.5 to 1.
        EXPECT_THAT(point, IsNear(Vec3(1, 2, 3) * point.x));
        EXPECT_NEAR(point.x, 0.75f, 0.25f);
    }
    // The samples must come close to both corners without passing them by much, which also proves
    // that centre and scale are applied.
    EXPECT_LT(glm::distance(seen.Min, Vec3(9, 5, -1)), 0.1f);
    EXPECT_LT(glm::distance(seen.Max, Vec3(11, 7, 1)), 0.1f);
}

TEST_F(EngineExt, ResetsEveryTrigger) {
    const auto animator =
        runtime
            .Spawn(
                R"({"Components": {"Animator": {"Machine": {"Default": "Idle", "States": {"Idle": {}, "Run": {}}}}}})")
            ->GetComponent<engine::Animator>();
    animator->SetTrigger("Run");
    KorAnimatorExt::ResetTriggers(*animator);
    // A trigger still set would take effect in this frame and start Run.
    runtime.Step();

    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(EngineExt, SteersByTheWholeLengthOfATouchsMovement) {
    using namespace Utils::KorInputUtil;
    support::Pointer pointer(runtime);
    EXPECT_EQ(GetCrossPlatformHorizontalAxis(), 0.0f);

    pointer.Press();
    pointer.Drag({-3, 4});
    // The movement (-3, 4) is 5 long. Each axis takes only its sign from its own coordinate and
    // its size from that length: 5 * 6 / 60 = 0.5 for the vertical one.
    EXPECT_NEAR(GetCrossPlatformHorizontalAxis(), -0.25f, 1e-4f);
    EXPECT_NEAR(GetCrossPlatformVerticalAxis(6.0f), 0.5f, 1e-4f);

    pointer.Drag({0, -300});
    // A coordinate of zero gives no sign and so no steering, and a very long movement is limited
    // to 1 in size.
    EXPECT_EQ(GetCrossPlatformHorizontalAxis(), 0.0f);
    EXPECT_EQ(GetCrossPlatformVerticalAxis(), -1.0f);
}

}  // namespace
}  // namespace Korvane::Engine::Extensions
