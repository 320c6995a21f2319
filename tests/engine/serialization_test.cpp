/*
 * Checks the two JSON front ends on one described type. JsonSerializer and JsonUtility each pick
 * their own members by the marks given in Describe, and both write assets as paths. Texts that
 * can't be read must end in a DataError, while blank ones give the serializer no value at all.
 */
#include <gmock/gmock.h>

#include "engine/serialization/json_serializer.h"
#include "engine/serialization/json_utility.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Badge : DataAsset {};

struct Profile {
    // Unmarked fields go to both front ends. "ignored" and "saved" are left to JsonUtility, and
    // "marked" to JsonSerializer.
    static void Describe(TypeBuilder<Profile>& type) {
        type.Field("Name", &Profile::Name)
            .Field("Scores", &Profile::Scores)
            .Field("Badge", &Profile::Badge)
            .Field("ignored", &Profile::Ignored, Mark::JsonIgnore)
            .Field("saved", &Profile::Saved, Mark::SerializeField)
            .Field("marked", &Profile::Marked, Mark::NonPublic | Mark::JsonProperty);
    }

    std::string Name = "You";
    std::vector<int> Scores = {1};
    // Needs the namespace because the member's own name hides the type here.
    Ref<engine::Badge> Badge;
    // These defaults differ from each other and from 0, so a result shows which members were read
    // from a text full of zeros and which kept their value.
    int Ignored = 2;
    int Saved = 3;
    int Marked = 4;
};

class JsonText : public testing::Test {
protected:
    support::TestRuntime runtime_{[](TypeRegistry& types) { types.Add<Badge>(); }};
};

TEST_F(JsonText, TheSerializerAndTheUtilityEachTakeTheirOwnMembers) {
    EXPECT_EQ(JsonSerializer::Serialize(Profile()),
              R"({"Name":"You","Scores":[1],"Badge":null,"marked":4})");
    EXPECT_EQ(JsonUtility::ToJson(Profile()),
              R"({"Name":"You","Scores":[1],"Badge":null,"ignored":2,"saved":3})");

    // The unknown member must be passed over along with its nested value. The missing name keeps
    // its default.
    const std::string text = R"({"unknown":[{}],"ignored":0,"saved":0,"marked":0})";
    const auto members = [](const Profile& p) {
        return std::tuple(p.Name, p.Ignored, p.Saved, p.Marked);
    };
    EXPECT_EQ(members(JsonSerializer::Deserialize<Profile>(text).value()),
              std::tuple("You", 2, 3, 0));
    EXPECT_EQ(members(JsonUtility::FromJson<Profile>(text)), std::tuple("You", 0, 0, 4));
    // A null leaves the default in place as well.
    EXPECT_EQ(JsonUtility::FromJson<Profile>(R"({"Name":null})").Name, "You");
}

TEST_F(JsonText, OnlyPopulatingAddsToListsAndOnlyWhileTheSharedSettingsSaySo) {
    const std::string text = R"({"Scores":[7]})";
    Profile profile = JsonSerializer::Deserialize<Profile>(text).value();
    // Deserializing replaces the default list {1}, while populating adds to the list that is
    // there, giving 7 twice.
    EXPECT_THAT(profile.Scores, ElementsAre(7));
    JsonSerializer::Populate(text, profile);
    EXPECT_THAT(profile.Scores, ElementsAre(7, 7));

    // The change reaches later calls through the shared settings, without being passed to them.
    JsonSerializer::DefaultSettings()->Creation = ObjectCreation::Replace;
    JsonSerializer::Populate(text, profile);
    EXPECT_THAT(profile.Scores, ElementsAre(7));
}

TEST_F(JsonText, AssetsTravelAsTheirPaths) {
    runtime_.WriteAsset("Badges/Gold", R"({"Type":"Badge"})");
    const Profile profile{.Badge = Assets::Load<Badge>("Badges/Gold")};
    ASSERT_TRUE(profile.Badge);

    const std::string text = JsonSerializer::Serialize(profile);
    EXPECT_THAT(text, HasSubstr(R"("Badge":"Badges/Gold")"));
    // Reading the path back must give the same asset, not a copy with equal content.
    EXPECT_EQ(JsonSerializer::Deserialize<Profile>(text).value().Badge, profile.Badge);
    EXPECT_EQ(JsonUtility::FromJson<Profile>(JsonUtility::ToJson(profile)).Badge, profile.Badge);
}

TEST_F(JsonText, ABlankTextIsNothingAndABadOneIsAnErrorThatNamesIt) {
    for (const char* blank : {"", " \n", " null "}) {
        // The typed and the untyped form must agree that there is no value, which is different
        // from an object full of defaults.
        EXPECT_FALSE(JsonSerializer::Deserialize<Profile>(blank));
        EXPECT_FALSE(JsonSerializer::Deserialize(blank, TypeOf<Profile>()));
    }
    // The texts fail in different ways: broken syntax, a root that isn't an object, a fraction for
    // an int and a number for a string. The serializer's message must contain the name it was
    // given for the text.
    for (const char* bad : {"{", "[]", "7", R"({"Scores":[1.5]})", R"({"Name":1})"}) {
        EXPECT_THAT([&] { JsonSerializer::Deserialize<Profile>(bad, "The reply"); },
                    ThrowsMessage<DataError>(HasSubstr("The reply")));
        EXPECT_THROW(JsonUtility::FromJson<Profile>(bad), DataError) << bad;
    }
}

}  // namespace
}  // namespace engine
