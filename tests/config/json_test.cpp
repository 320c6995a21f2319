/*
 * Checks which members JSON carries once the contract resolver is installed at launch, and what
 * remains when it is not. Tuning gives its members different mixes of marks, and the tests compare
 * the exact text written. The second runtime registers no config types, so that test calls Init
 * itself.
 */
#include <gmock/gmock.h>

#include "config/json/kor_converter_initializer.h"
#include "config/register_types.h"
#include "engine/serialization/json_serializer.h"
#include "support/test_runtime.h"

namespace Korvane {
namespace {

namespace JsonSerializer = engine::JsonSerializer;
using engine::Mark;

struct Tuning : engine::DataAsset {
    static void Describe(engine::TypeBuilder<Tuning>& type) {
        // Without a setter it is written but not read back: the 0 in the input is dropped, and 2 *
        // 10 gives 20.
        type.Property("doubled", &Tuning::Doubled, nullptr, Mark::SerializeField)
            .Field("saved", &Tuning::Saved, Mark::SerializeField)
            .Field("both", &Tuning::Both, Mark::SerializeField | Mark::JsonProperty)
            .Field("ignored", &Tuning::Ignored, Mark::SerializeField | Mark::JsonIgnore)
            .Field("hidden", &Tuning::Hidden, Mark::NonPublic)
            .Field("Open", &Tuning::Open);
    }

    int Doubled() const { return 2 * Saved; }

    int Saved = 1;
    int Both = 2;
    int Ignored = 3;
    int Hidden = 4;
    int Open = 5;
};

TEST(ContractResolver, IsInForceFromTheLaunchAndTakesTheSavedMembersToo) {
    const support::TestRuntime runtime(RegisterConfigTypes);
    const auto tuning =
        JsonSerializer::DeserializeAsset(R"({"saved":10,"doubled":0,"ignored":0,"hidden":0})",
                                         engine::TypeOf<Tuning>())
            .As<Tuning>();

    // Members that count even without the resolver come first, then those it adds, fields before
    // the property.
    EXPECT_EQ(JsonSerializer::Serialize(*tuning), R"({"both":2,"Open":5,"saved":10,"doubled":20})");
    EXPECT_EQ(std::pair(tuning->Ignored, tuning->Hidden), std::pair(3, 4));

    // The failed read must leave no half-made asset among the loaded ones.
    EXPECT_THROW(JsonSerializer::DeserializeAsset("{", engine::TypeOf<Tuning>()),
                 engine::DataError);
    EXPECT_THAT(engine::Assets::Loaded<Tuning>(), testing::ElementsAre(tuning));
}

TEST(ContractResolver, IsNotInstalledWithoutDefaultSettings) {
    const support::TestRuntime runtime;
    // Has to precede Init, which installs nothing when there is no factory.
    JsonSerializer::DefaultSettingsFactory() = nullptr;
    Json::Converter::KorConverterInitializer::Init();

    EXPECT_EQ(JsonSerializer::Serialize(*engine::MakeObject<Tuning>()), R"({"both":2,"Open":5})");
    EXPECT_THROW(JsonSerializer::DeserializeAsset("{}", engine::TypeOf<Tuning>()),
                 engine::ArgumentError);
}

}  // namespace
}  // namespace Korvane
