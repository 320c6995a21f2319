/*
 * Checks the life of scene objects: the order of component steps, destruction, lookups, parenting
 * and scene changes. Probes write their steps into a journal kept per launch, and the tests
 * compare what TakeJournal hands out and empties. A probe can also run a hook at a step, which
 * lets a test throw, destroy or move objects in the middle of a frame. The runtime has to exist
 * before anything is created, and its Step is what moves frames, delayed destruction and scene
 * changes along.
 */
#include <gmock/gmock.h>

#include "engine/assets/application.h"
#include "engine/assets/scenes.h"
#include "engine/base/errors.h"
#include "engine/scene/world.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> Lines;
};

std::vector<std::string> TakeJournal() {
    return std::exchange(PerLaunch<Journal>().Lines, {});
}

// Isn't a component itself, so that lookups can be tried with a type that Probe merely implements.
struct IMarked {
    virtual ~IMarked() = default;
};

/// Notes each step as "name step", and runs `Hooks[step]` if there is one.
struct Probe : Component, IMarked {
    std::map<std::string, std::function<void()>> Hooks;

    // Writes the line before running the hook, so a step stays on record even if its hook throws
    // or destroys the object. The check with contains keeps the lookup from adding and calling an
    // empty function.
    void Note(const std::string& step) {
        PerLaunch<Journal>().Lines.push_back(GetSceneObject().Name() + " " + step);
        if (Hooks.contains(step)) {
            Hooks[step]();
        }
    }
    void HandleCreated() override { Note("created"); }
    void HandleEnabled() override { Note("enabled"); }
    void HandleStarted() override { Note("started"); }
    void HandleFrame() override { Note("frame"); }
    void HandleDisabled() override { Note("disabled"); }
    void HandleDestroyed() override { Note("destroyed"); }
};

// Behaves like Probe; its separate type is what an execution order can be attached to.
struct EarlyProbe : Probe {};

class SceneTest : public testing::Test {
protected:
    static Ref<Probe> AddProbe(const std::string& name, Ref<Transform> parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }

    // Registering the types lets the JSON given to Spawn name them.
    support::TestRuntime runtime_{[](TypeRegistry& types) { types.Add<Probe, EarlyProbe>(); }};
};

TEST_F(SceneTest, TakesAComponentThroughItsLife) {
    const Ref<Probe> probe = AddProbe("A");
    runtime_.Step();
    // While disabled, the probe gets no frame. Enabling it again repeats "enabled" but neither
    // "created" nor "started".
    probe->SetEnabled(false);
    runtime_.Step();
    probe->SetEnabled(true);
    // Destroy waits for the step: the probe is alive right after the call, still gets its frame,
    // and is then disabled and destroyed. After that, its Ref is false and throws on use.
    Destroy(&probe->GetSceneObject());
    EXPECT_TRUE(probe);
    runtime_.Step();

    EXPECT_THAT(TakeJournal(),
                ElementsAre("A created", "A enabled", "A started", "A frame", "A disabled",
                            "A enabled", "A frame", "A disabled", "A destroyed"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("late"), NullReferenceError);
}

TEST_F(SceneTest, CreatesByExecutionOrderThenHierarchyAndNotWhileInactive) {
    // An order of -1 puts C ahead of A, although A is higher in the tree. A's component is
    // disabled, so it is created without being enabled. B's object is inactive, so its component
    // isn't even created until the object is switched on.
    World::Current().SetExecutionOrder(TypeOf<EarlyProbe>(), -1);
    const auto root = runtime_.Spawn(R"({"Name": "A", "Components": {"Probe": {"Enabled": false}},
        "Children": [{"Name": "B", "Active": false, "Components": {"Probe": {}}},
                     {"Name": "C", "Components": {"EarlyProbe": {}}}]})");
    EXPECT_THAT(TakeJournal(), ElementsAre("C created", "C enabled", "A created"));

    root->GetTransform().Find("B")->GetSceneObject().SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("B created", "B enabled"));
}

TEST_F(SceneTest, ADeadRefStaysDeadWhenItsSlotIsReused) {
    const auto first = SceneObject::Create();
    DestroyImmediate(first);
    const auto second = SceneObject::Create();
    // The rest is only worth checking if the second object really took the first one's slot. The
    // old Ref must then equal an empty one and not the newcomer.
    ASSERT_EQ(second.Id().Index, first.Id().Index);
    EXPECT_FALSE(first);
    EXPECT_EQ(first, Ref<SceneObject>());
    EXPECT_NE(first, second);
}

TEST_F(SceneTest, LogsAnExceptionAndGoesOnWithTheFrame) {
    // A is created before B, so B's frame shows that the loop went on past the throw.
    AddProbe("A")->Hooks["frame"] = [] { throw Error("broken"); };
    AddProbe("B");
    runtime_.Step();
    EXPECT_EQ(TakeJournal().back(), "B frame");
    EXPECT_THAT(runtime_.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, SurvivesStepsThatDestroyAndMoveObjects) {
    const Ref<Probe> parent = AddProbe("Parent");
    const Ref<Probe> child = AddProbe("Child", &parent->GetTransform());
    const Ref<Probe> fugitive = AddProbe("Fugitive", &child->GetTransform());
    // One frame sets off a chain. The child destroys itself, sends the fugitive to the root while
    // being disabled, and destroys its own parent while being destroyed. The fugitive was already
    // part of the teardown, so it must neither survive as a root nor be destroyed twice.
    child->Hooks["frame"] = [&] { DestroyImmediate(&child->GetSceneObject()); };
    child->Hooks["disabled"] = [&] { fugitive->GetTransform().SetParent(nullptr); };
    child->Hooks["destroyed"] = [&] { DestroyImmediate(&parent->GetSceneObject()); };
    runtime_.Step(2);

    EXPECT_FALSE(parent || child || fugitive);
    EXPECT_THAT(World::Current().Roots(), IsEmpty());
    EXPECT_EQ(std::ranges::count(TakeJournal(), "Fugitive destroyed"), 1);
}

TEST_F(SceneTest, DestroysAfterADelay) {
    const auto object = SceneObject::Create();
    Destroy(object, 0.5f);
    // Half a second is 30 frames: after 29 the object lives, and the next one ends it.
    runtime_.Step(29);
    EXPECT_TRUE(object);
    runtime_.Step();
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, LooksUpByInterfaceAndSkipsInactiveObjects) {
    // "Off" comes first and has the same tag and component as "On", so a lookup that forgot to
    // skip inactive objects would return it. The leaf has no probe and has to climb to its parent.
    const auto root = runtime_.Spawn(R"({"Children": [
        {"Name": "Off", "Active": false, "Tag": "Goal", "Components": {"Probe": {}}},
        {"Name": "On", "Tag": "Goal", "Components": {"Probe": {}},
         "Children": [{"Name": "Leaf"}]}]})");
    const auto on = root->GetTransform().Find("On")->GetComponent<IMarked>();

    EXPECT_EQ(root->GetComponentInChildren<IMarked>(), on);
    EXPECT_EQ(root->GetTransform().Find("On/Leaf")->GetComponentInParent<IMarked>(), on);
    EXPECT_THAT(SceneObject::FindAll<IMarked>(), ElementsAre(on));
    EXPECT_EQ(SceneObject::FindAll<IMarked>(Search::IncludeInactive).size(), 2U);
    EXPECT_EQ(SceneObject::FindWithTag("Goal")->Name(), "On");
}

TEST_F(SceneTest, KeepsTheWorldPoseAcrossAChangeOfParent) {
    Transform& parent =
        runtime_.Spawn(R"({"Position": [1, 2, 3], "Rotation": [0, 90, 0], "Scale": 2})")
            ->GetTransform();
    Transform& child = runtime_.Spawn(R"({"Position": [3, 2, 3]})")->GetTransform();
    child.SetParent(&parent);

    // The child is 2 units along x from the parent, whose forward points along x. Divided by the
    // parent's scale of 2, that is 1 along local z; the local scale of 0.5 keeps the child's size
    // at 1.
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(NearlyEqual(child.LocalScale(), Vec3(0.5f)));
    EXPECT_TRUE(NearlyEqual(child.Forward(), kForward));
    // Turned 90 degrees about x, the parent's forward points straight down, so the child ends 2
    // below it, at y 0.
    parent.SetLocalEulerAngles({90, 0, 0});
    EXPECT_TRUE(NearlyEqual(child.Position(), {1, 0, 3}));
    // A parent can't go below its own child, since that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);

    // The angles have to come back in the same form: 340 and not -20, and at 90 degrees about x,
    // where two axes fall together, with the whole turn in y.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(340, 0, 90), Vec3(90, 45, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST_F(SceneTest, ChangesScenesBetweenFramesAndKeepsWhatItIsToldTo) {
    runtime_.WriteAsset("S/One", R"({"Children": [{"Name": "Old", "Components": {"Probe": {}}},
                                                 {"Name": "Kept"}]})");
    runtime_.WriteAsset("S/Two", R"({"Children": [{"Name": "New", "Components": {"Probe": {}}}]})");
    Application::Current().Scenes = {"S/One", "S/Two"};
    runtime_.Runtime().Boot();
    // "Kept" belongs to the first scene and would go with it without this call.
    KeepAcrossScenes(*SceneObject::Find("Kept"));
    const auto note = [](const std::string& line) { PerLaunch<Journal>().Lines.push_back(line); };
    const auto loads = Scenes::Loaded().Subscribe(
        [&](const Scene& scene, LoadMode) { note("loaded " + std::to_string(scene.BuildIndex)); });
    const auto unloads =
        Scenes::Unloaded().Subscribe([&](const Scene& scene) { note("unloaded " + scene.Name); });
    runtime_.Step();
    // Drops the lines of booting and of the first frame, so that the next list starts with the
    // change.
    TakeJournal();

    Scenes::LoadAsync("Two");
    runtime_.Step();
    // The frame of the old scene runs to its end before the change. The old objects are gone
    // before "unloaded", and the new ones are enabled before "loaded", which gives 1 as the
    // position of "S/Two" in the list. The new probe gets no frame in this step.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Old frame", "Old disabled", "Old destroyed", "unloaded One",
                            "New created", "New enabled", "loaded 1"));
    EXPECT_TRUE(SceneObject::Find("Kept"));

    // An additive load brings the first scene back beside the second without making it the active
    // one. The unknown name costs one logged error and leaves the scenes as they are.
    Scenes::Load(0, LoadMode::Additive);
    Scenes::Load("Nowhere");
    runtime_.Step();
    EXPECT_TRUE(SceneObject::Find("Old") && SceneObject::Find("New"));
    EXPECT_EQ(Scenes::Active().Name, "Two");
    EXPECT_THAT(runtime_.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace engine
