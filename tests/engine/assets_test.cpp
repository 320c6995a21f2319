/*
 * Turns JSON text into scene objects and data assets and checks what comes out, down to the
 * wording of the errors. The fixture registers two small types, Tuning and Crate, whose Describe
 * functions list the members that JSON may set. Tests either spawn a tree from text or write named
 * asset files and load them, then reach the crates by path. The last test feeds in broken files
 * and reads the errors the runtime has collected.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/scene/method_binding.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Hard is 5 and not 1, so an enum stored by its place in the list of names would not equal
// Grade::Hard.
enum class Grade { Soft, Hard = 5 };

struct Tuning : DataAsset {
    float Speed = 1.0f;
    Grade Hardness = Grade::Soft;

    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("Speed", &Tuning::Speed).Field("Hardness", &Tuning::Hardness);
    }
};

// Scratch is left out of Describe on purpose of the tests: validation writes the same number to
// Doubled and Scratch, so a crate with Doubled set and Scratch at 0 got its value by copying
// described fields, not by being validated itself.
struct Crate : Component {
    int Health = 1;
    int Doubled = 0;
    int Scratch = 0;
    Ref<Crate> Partner;
    std::vector<Ref<Transform>> Parts;
    Ref<Tuning> Values;
    MethodBinding OnOpen;

    static void Describe(TypeBuilder<Crate>& type) {
        type.Field("Health", &Crate::Health)
            .Field("Doubled", &Crate::Doubled)
            .Field("Partner", &Crate::Partner)
            .Field("Parts", &Crate::Parts)
            .Field("Values", &Crate::Values)
            .Field("OnOpen", &Crate::OnOpen)
            .Method("Heal", &Crate::Heal);
    }
    void Heal() { ++Health; }
    void HandleValidated() override {
        if (Health < 0) {
            throw ArgumentError("health cannot be negative");
        }
        Doubled = Scratch = Health * 2;
    }
};

class AssetsTest : public testing::Test {
protected:
    // The path is relative to root, and the object it names must exist, since the result of Find
    // is used unchecked.
    static Ref<Crate> CrateAt(Ref<SceneObject> root, std::string_view path) {
        return root->GetTransform().Find(path)->GetComponent<Crate>();
    }

    support::TestRuntime runtime_{[](TypeRegistry& types) { types.Add<Crate, Tuning>(); }};
};

TEST_F(AssetsTest, ACopyRefersToItselfAndSharesAssets) {
    // A refers to B in three ways: by a relative path, by a wildcard that takes in B's two unnamed
    // children, and as the target of a method call. Both crates spell out the same inline Tuning.
    const auto first = runtime_.Spawn(R"({"Children": [
        {"Name": "A", "Components": {"Crate": {"Partner": "../B", "Parts": "/B/*",
            "Values": {"Speed": 3}, "OnOpen": {"Target": "/B", "Method": "Crate.Heal"}}}},
        {"Name": "B", "Components": {"Crate": {"Values": {"Speed": 3}}}, "Children": [{}, {}]}]})");
    const auto second = Instantiate(*first);
    const Ref<Crate> crate = CrateAt(second, "A");

    EXPECT_EQ(crate->Partner, CrateAt(second, "B"));
    ASSERT_EQ(crate->Parts.size(), 2U);
    EXPECT_TRUE(crate->Parts[1]->IsChildOf(second->GetTransform()));
    // Equal inline text gives one shared Tuning, so A in the copy and B in the original hold the
    // same asset.
    EXPECT_EQ(crate->Values, CrateAt(first, "B")->Values);
    // The call must heal the copy's own B, from 1 to 2, and leave the original's at 1.
    crate->OnOpen.Call();
    EXPECT_EQ(CrateAt(second, "B")->Health, 2);
    EXPECT_EQ(CrateAt(first, "B")->Health, 1);
}

TEST_F(AssetsTest, NestsTemplatesWithParametersAndOverridesThenValidates) {
    // The 2 is only the default for $Health: the first use keeps it and gets Doubled 4, while
    // "With" makes it 7 and gets 14.
    runtime_.WriteAsset("Crate", R"({"Parameters": {"Health": 2}, "Position": [0, 1, 0],
        "Components": {"Crate": {"Health": "$Health"}},
        "Children": [{"Name": "Lid", "Components": {"Crate": {}}}]})");
    const auto root = runtime_.Spawn(R"({"Children": [
        {"Template": "Crate"},
        {"Name": "Big", "Template": "Crate", "With": {"Health": 7},
         "Overrides": {"Lid": {"Components": {"Crate": {"Health": 4, "Partner": "/Crate"}}}}}]})");

    EXPECT_EQ(CrateAt(root, "Crate")->Doubled, 4);
    EXPECT_EQ(CrateAt(root, "Big")->Doubled, 14);
    // Had validation run on this very object, Scratch would be 14 like Doubled.
    EXPECT_EQ(CrateAt(root, "Big")->Scratch, 0);
    EXPECT_EQ(CrateAt(root, "Big")->GetTransform().Position(), Vec3(0, 1, 0));
    EXPECT_EQ(CrateAt(root, "Big/Lid")->Doubled, 8);
    // A path in an override starts from the root of the spawned tree, not from the template, so
    // "/Crate" finds Big's sibling.
    EXPECT_EQ(CrateAt(root, "Big/Lid")->Partner, CrateAt(root, "Crate"));
    EXPECT_EQ(CrateAt(root, "Crate/Lid")->Health, 1);
}

TEST_F(AssetsTest, ExpandsRepeatsAndPictures) {
    const auto root = runtime_.Spawn(R"({"Children": [
        {"Position": [0, 0, 10], "Components": {"Crate": {"Health": "$Value"}},
         "Repeat": {"Values": [5, 6], "Step": [0, 0, 2]}},
        {"Components": {"Crate": {"Health": "$Value"}}, "Picture": {"Right": [1, 0, 0],
         "Up": [0, 2, 0], "Palette": {"a": 7, "b": 8}, "Rows": ["b..", ".aa"]}}]})");

    std::vector<std::pair<int, Vec3>> crates;
    for (const Ref<Crate>& crate : root->GetComponentsInChildren<Crate>()) {
        crates.emplace_back(crate->Health, crate->GetTransform().Position());
    }
    // Repeat moves its second object by one Step, from z 10 to 12. The picture is centred on its
    // object: three columns give x -1, 0 and 1, and two rows an Up of 2 apart give y 1 and -1.
    // Dots stay empty. The 7s precede the 8 although "b" is in the top row, so objects follow the
    // palette and not the rows.
    const std::vector<std::pair<int, Vec3>> expected = {
        {5, {0, 0, 10}}, {6, {0, 0, 12}}, {7, {0, -1, 0}}, {7, {1, -1, 0}}, {8, {-1, 1, 0}}};
    EXPECT_EQ(crates, expected);
}

TEST_F(AssetsTest, LoadsByPathAndFolderWithIdentifiersThatLast) {
    runtime_.WriteAsset("T/Base", R"({"Type": "Tuning", "Speed": 2, "Hardness": "Hard"})");
    runtime_.WriteAsset("T/Deep/Fast", R"({"From": "T/Base", "Speed": 9})");
    runtime_.WriteAsset("T/Other", "{}");

    const auto all = Assets::LoadAll<Tuning>("T/");
    // Base and the nested Fast count; Other has no Type and is left out.
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[1], Assets::Load<Tuning>("T/Deep/Fast"));
    EXPECT_EQ(all[1]->AssetName(), "Fast");
    EXPECT_EQ(all[1]->Speed, 9.0f);
    // Fast sets only Speed, so Hard comes from the asset named in "From".
    EXPECT_EQ(all[1]->Hardness, Grade::Hard);
    EXPECT_FALSE(Assets::Load<Tuning>("T/Other") || Assets::Load<Tuning>("T/Missing"));

    // The number is copied out before the relaunch, so the comparison does not lean on a reference
    // from the earlier run.
    const int id = all[1]->InstanceId();
    runtime_.Relaunch();
    EXPECT_EQ(Assets::Load<Tuning>("T/Deep/Fast")->InstanceId(), id);
}

TEST_F(AssetsTest, ABadFileGivesOneErrorWithFileAndPlace) {
    runtime_.WriteAsset("Loop", R"({"Children": [{"Template": "Loop"}]})");
    runtime_.WriteAsset("Ring", R"({"From": "Ring"})");
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"Name\": }", "line 2, column 9"},
        {std::string(100'000, '['), "nested more than"},
        {"[]", "expected an object"},
        {R"({"Colour": 1})", "Colour: unknown member"},
        {R"({"Components": {"Barrel": {}}})", "Components.Barrel: unknown type 'Barrel'"},
        {R"({"Components": {"Tuning": {}}})", "is not a component"},
        {R"({"Components": {"Crate": {"Helth": 1}}})", "Crate has no field 'Helth'"},
        {R"({"Components": {"Crate": {"Health": 3e9}}})", "Crate.Health: expected a whole number"},
        {R"({"Components": {"Crate": {"Health": -1}}})", "health cannot be negative"},
        {R"({"Components": {"Crate": {"Partner": "Gone"}}})", "no object at 'Gone'"},
        {R"({"Components": {"Crate": {"Values": "T/Gone"}}})", "no asset 'T/Gone'"},
        {R"({"Components": {"Crate": {"Values": {"Hardness": "Wet"}}}})", "one of: Soft, Hard"},
        {R"({"Children": [{}, {"Position": [1, 2], "Repeat": {"Count": 1, "Step": 0}}]})",
         "Children[1].Position: expected a list of 3"},
        {R"({"Template": "Loop", "With": {"Size": 1}})", "With.Size: the template 'Loop' has no"},
        {R"({"Template": "../Loop"})", "no asset '../Loop'"},
    };
    int number = 0;
    for (const auto& [text, problem] : cases) {
        // A new name for each case keeps the remembered failure of one from answering for the
        // next.
        const std::string path = "Bad" + std::to_string(++number);
        runtime_.WriteAsset(path, text);
        // The second load runs only if the first gave null, and must give null without adding
        // another error to the single one expected below.
        EXPECT_FALSE(Assets::Load<Template>(path) || Assets::Load<Template>(path)) << problem;
        EXPECT_THAT(runtime_.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(path + ".json"), HasSubstr(problem))));
    }
    EXPECT_FALSE(Assets::Load<Template>("Loop") || Assets::Load<Tuning>("Ring"));
    EXPECT_THAT(runtime_.TakeErrors(),
                ElementsAre("Loop.json: Children[0].Template: the template 'Loop' contains itself",
                            "Ring.json: the asset is made from itself"));
}

}  // namespace
}  // namespace engine
