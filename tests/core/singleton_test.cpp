/*
 * Checks how singletons are found, created, initialised and replaced, for components that outlive
 * scenes, for components tied to a scene, and for assets. Small test classes count their own
 * initialisations and starts, because the result of a request alone would not reveal a repeated
 * one. The fixture registers the types that scenes and assets refer to by name and can load any
 * number of small scenes. A relaunch within a test stands for a new start of the program, after
 * which instances have to be found or made afresh.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/singleton/kor_custom_asset_singletons.h"
#include "core/singleton/kor_global_singleton_base.h"
#include "core/singleton/kor_scene_singleton_base.h"
#include "engine/base/errors.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::DesignPatterns::Singleton {
namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::MatchesRegex;

struct IService : virtual IKorInitializable {};

struct Service : KorGlobalSingletonBase<IService, Service>, IService {
    void Initialize() override {
        ++Initializations;
        // The base call marks the object as initialised, which the tests read through
        // IsInitialized.
        KorGlobalSingletonBase::Initialize();
    }
    void HandleStarted() override { ++engine::PerLaunch<Starts>().Count; }

    // Counted per launch rather than per object, since a surplus copy is destroyed and would take
    // its own count with it.
    struct Starts {
        int Count = 0;
    };
    int Initializations = 0;
};

struct Manager : KorSceneSingletonBase<Manager> {};

// Names IService as its interface without implementing it, so the instance cannot be handed out as
// one.
struct Mistyped : KorGlobalSingletonBase<IService, Mistyped> {};

/// Asks for itself as it is created, and for both itself and its partner as it is initialised.
template <bool IsLeft>
struct Entangled : KorGlobalSingletonBase<Entangled<IsLeft>> {
    Entangled() {
        // Dependent base members are found only through this->.
        this->SetIsAutoInitialized(true);
        this->SetName("Knot");
    }
    void Initialize() override {
        ++Initializations;
        // Both requests are made before the object is marked as initialised, so they meet it half
        // done and must not initialise it again.
        Self = Entangled::Instance();
        Partner = Entangled<!IsLeft>::Instance();
        this->SetIsInitialized(true);
    }

    int Initializations = 0;
    Ref<engine::Component> Self;
    Ref<engine::Component> Partner;
};

struct LoadedTable : CustomAsset::KorLoadedCustomAssetSingletonBase<LoadedTable> {};
struct FolderTable : CustomAsset::KorResourcesCustomAssetSingletonBase<FolderTable> {};

class Singletons : public testing::Test {
protected:
    void LoadScene(std::string_view children) {
        // A new name for each scene keeps a later one from overwriting an earlier asset.
        const std::string path = fmt::format("Scene{}", ++sceneCount);
        runtime.WriteAsset(path, fmt::format(R"({{"Children": [{}]}})", children));
        runtime.LoadScene(path);
    }

    support::TestRuntime runtime{[](engine::TypeRegistry& types) {
        types.Add<Service, Manager, LoadedTable, FolderTable>();
    }};
    int sceneCount = 0;
};
using SingletonThreads = Singletons;

TEST_F(Singletons, AGlobalOneIsMadeOnceALaunchAndOutlivesScenes) {
    const Ref<Service> service = Service::Instance().As<Service>();
    // Loading a scene removes the objects of the previous one, but a global singleton has to
    // survive.
    LoadScene("");

    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(service->GetSceneObject().Name(), "Service");
    EXPECT_EQ(service->Initializations, 1);

    runtime.Relaunch();
    EXPECT_FALSE(service);
    EXPECT_TRUE(Service::Instance()->IsInitialized());
}

TEST_F(Singletons, AnInactiveOneInTheSceneIsUsed) {
    LoadScene(R"({"Name": "Asleep", "Active": false, "Components": {"Service": {}}})");

    // A search limited to active objects would miss this one and create a second.
    EXPECT_EQ(Service::Instance(), SceneObject::Find("Asleep")->GetComponent<Service>());
    EXPECT_TRUE(Service::Instance()->IsInitialized());
}

TEST_F(Singletons, ALateCopyGoesWithoutEverStarting) {
    LoadScene(R"({"Name": "First", "Components": {"Service": {"isAutoInitialized": true}}})");
    // The first copy must have claimed its place before the next scene brings the second.
    runtime.Step();
    LoadScene(R"({"Name": "Copy", "Components": {"Service": {"isAutoInitialized": true}}})");
    runtime.Step();

    EXPECT_FALSE(SceneObject::Find("Copy"));
    EXPECT_EQ(Service::Instance(), SceneObject::Find("First")->GetComponent<Service>());
    // Only the first one started: the copy was removed before its turn came.
    EXPECT_EQ(engine::PerLaunch<Service::Starts>().Count, 1);
}

TEST_F(Singletons, CopiesMadeBeforeTheFirstRequestAllStay) {
    const auto first = runtime.Add<Service>();
    const auto second = runtime.Add<Service>();
    // Neither copy initialises itself, so nothing claims the place during this frame and neither
    // is removed. The first request then picks the older one.
    runtime.Step();

    EXPECT_EQ(Service::Instance(), first);
    EXPECT_TRUE(second);
}

TEST_F(Singletons, ADestroyedGlobalOneIsNotReplaced) {
    engine::DestroyImmediate(Service::Instance().As<Service>());
    // Even a new component in the scene does not fill the place of the destroyed one, so the
    // request yields null.
    runtime.Add<Service>();

    EXPECT_FALSE(Service::Instance());
}

TEST_F(Singletons, ASceneOneIsFoundAgainButNotMadeAgain) {
    EXPECT_TRUE(Manager::Instance()->IsInitialized());

    // Loading destroys the instance made above. The next request searches the new scene and finds
    // another, but it does not create one when the search fails.
    LoadScene(R"({"Name": "Next", "Components": {"Manager": {}}})");
    EXPECT_EQ(Manager::Instance()->GetSceneObject().Name(), "Next");

    LoadScene("");
    EXPECT_FALSE(Manager::Instance());
    EXPECT_THAT(
        runtime.TakeWarnings(),
        ElementsAre(MatchesRegex(
            R"(\[Korvane\..*\.Manager\] Instance is already destroyed\. Returning null\.)")));
}

TEST_F(Singletons, TwoThatAskForThemselvesAndEachOtherAreInitialisedOnce) {
    const auto left = Entangled<true>::Instance();
    const auto right = Entangled<false>::Instance();
    // This frame gives the automatic initialisation its chance to run a second time, which the
    // counts below rule out.
    runtime.Step();

    EXPECT_EQ(left->Self, left);
    EXPECT_EQ(left->Partner, right);
    // The right one was created while the left was still initialising, and still received the
    // finished reference to it.
    EXPECT_EQ(right->Partner, left);
    EXPECT_EQ(left->Initializations, 1);
    EXPECT_EQ(right->Initializations, 1);
    EXPECT_EQ(left->GetSceneObject().Name(), "Knot");
}

TEST_F(Singletons, OneThatIsNotItsInterfaceIsAnInvalidCast) {
    EXPECT_THROW(Mistyped::Instance(), engine::InvalidCastError);
}

TEST_F(SingletonThreads, ConcurrentFirstRequestsMakeOneInstance) {
    std::vector<std::jthread> threads;
    threads.reserve(4);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] { EXPECT_TRUE(Service::Instance()); });
    }
    // Clearing joins the threads, so all requests are over before the instances are counted.
    threads.clear();

    EXPECT_EQ(SceneObject::FindAll<Service>().size(), 1U);
}

TEST_F(Singletons, AnAssetIsInitialisedOnlyWhenItHadToBeMade) {
    runtime.WriteAsset("Table", R"({"Type": "LoadedTable", "isAutoInitialized": true})");
    const auto shipped = engine::Assets::Load<LoadedTable>("Table");
    EXPECT_EQ(LoadedTable::Instance(), shipped);
    // An asset that was already loaded is used as it is, even though it asks for automatic
    // initialisation.
    EXPECT_FALSE(shipped->IsInitialized());

    // After the relaunch nobody has loaded the table, so the request has to make one, and that one
    // is initialised.
    runtime.Relaunch();
    const auto made = LoadedTable::Instance();
    EXPECT_TRUE(made->IsInitialized());
    EXPECT_EQ(LoadedTable::Instance(), made);
}

TEST_F(Singletons, AnAssetIsLookedForInTheFolderSetBeforeTheFirstRequest) {
    runtime.WriteAsset("A/Table", R"({"Type": "FolderTable"})");
    runtime.WriteAsset("B/Table", R"({"Type": "FolderTable", "isAutoInitialized": true})");

    FolderTable::SetInstanceLookupPath("B");
    EXPECT_EQ(FolderTable::Instance()->AssetPath(), "B/Table");
    // The instance has been found by now, so a new path no longer changes the answer.
    FolderTable::SetInstanceLookupPath("A");
    EXPECT_EQ(FolderTable::Instance()->AssetPath(), "B/Table");
}

}  // namespace
}  // namespace Korvane::Engine::DesignPatterns::Singleton
