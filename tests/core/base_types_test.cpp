/*
 * Checks the small helpers of the core library: text, dates, enums, collections, type lookup,
 * asset paths, files and logging. The tests do not build on one another; those on types,
 * collections and the log first create a runtime. The Zoo types form a small hierarchy that is
 * looked up by base, name and namespace. Several lookups return lazy sequences, which All walks to
 * the end, so their results depend on when they are walked.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/dorelik/debug.h"
#include "core/dorelik/debug_trace_listener.h"
#include "core/extensions/kor_collection_ext.h"
#include "core/hardcoded/kor_hard_codeds.h"
#include "core/rich_text/kor_rich_text_ext.h"
#include "core/utils/kor_file_util.h"
#include "core/utils/kor_type_util.h"
#include "engine/assets/asset.h"
#include "support/test_runtime.h"

namespace Zoo {

struct IPet {
    virtual ~IPet() = default;
    virtual void Play() = 0;
};
struct IGuide : IPet {
    static void Describe(engine::TypeBuilder<IGuide>& type) { type.Base<IPet>(); }
};
// Leaves Play undefined and is therefore abstract, like IGuide, yet the filtered class list keeps
// this one and drops IGuide.
struct Mammal : IPet {
    static void Describe(engine::TypeBuilder<Mammal>& type) { type.Base<IPet>(); }
};
struct Dog : Mammal {
    void Play() override {}
};
struct Keeper {};

}  // namespace Zoo

struct Stray {};

namespace Korvane::Extensions {
namespace {

namespace KorTypeUtil = Utils::KorTypeUtil;
using engine::LogLevel;
using engine::TypeOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Takes the sequence by value, so a named one has to be moved in. Errors raised during the walk
// come out of this call.
template <class T>
std::vector<T> All(engine::Generator<T> sequence) {
    std::vector<T> items;
    for (const T& item : sequence) {
        items.push_back(item);
    }
    return items;
}

TEST(StringExt, TellsTheKindsOfEmptinessApart) {
    struct Case {
        std::string_view Text;
        bool IsEmptyOrWhitespace, IsBlank, IsWhiteSpace;
    };
    // One space passes the first test and three do not. The second accepts spaces in any number
    // but no tab, and the third takes Unicode white space. The byte ff is not valid UTF-8 and
    // counts as none of these.
    const Case cases[] = {
        {"", true, true, true},      {" ", true, true, true},
        {"   ", false, true, true},  {"\t\u00a0\u2028\u0085", false, false, true},
        {" a", false, false, false}, {"\xff", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KorStringExt::IsEmptyOrWhitespace(c.Text), c.IsEmptyOrWhitespace) << c.Text;
        EXPECT_EQ(KorStringExt::IsNullOrBlank(c.Text), c.IsBlank) << c.Text;
        EXPECT_EQ(KorStringExt::IsNullOrWhiteSpace(c.Text), c.IsWhiteSpace) << c.Text;
    }
    EXPECT_TRUE(KorStringExt::IsNullOrWhiteSpace(std::nullopt));
    EXPECT_EQ(KorStringExt::AppendNewLineStart(std::nullopt), "\n");
}

TEST(StringExt, FindsCharactersByCodeUnit) {
    using namespace KorStringExt;
    // Counting starts at 1: the second comma stands at index 3. Asking for the third or the zeroth
    // gives -1, not an error.
    EXPECT_EQ(IndexOfNth(u"a,b,c", u',', 2), 3);
    EXPECT_EQ(IndexOfNth(u"a,b,c", u',', 2, 1), 3);
    EXPECT_EQ(IndexOfNth(u"a,b,c", u',', 3), -1);
    EXPECT_EQ(IndexOfNth(u"a,b,c", u',', 0), -1);
    EXPECT_EQ(IndexOfNth(u"abc", u'c', 3, 0), -1);
    EXPECT_THAT([] { IndexOfNth(u"abc", u'c', 2, 2); },
                ThrowsMessage<engine::ArgumentError>(HasSubstr("n must be positive")));
    EXPECT_THAT([] { IndexOfNth(u"abc", u'c', 4, 0); },
                ThrowsMessage<engine::ArgumentError>(HasSubstr("startIndex")));

    // The emoji fills units 0 and 1, and the superscript two at 2 is not a decimal digit, so the
    // Arabic-Indic three at 3 is the first.
    EXPECT_EQ(IndexOfFirstDigit(u"😀²٣"), 3);
    EXPECT_EQ(IndexOfFirstLetter(u"1-ж"), 2);
    EXPECT_EQ(IndexOfFirstLetter(u"123"), -1);
}

TEST(RichText, WrapsTextInTags) {
    using namespace RichText::Extensions::KorStringExt;
    // The braces pass through untouched, so the text is not taken as a format. The colour loses
    // its alpha: half-transparent red is still FF0000.
    const std::pair<std::string, std::string_view> cases[] = {
        {ToBold(ToItalic("{x}")), "<b><i>{x}</i></b>"},
        {ToColor("x", engine::kRed.WithAlpha(0.5f)), "<color=#FF0000>x</color>"},
        {ToColor("x", "red"), "<color=red>x</color>"},
        {ToSize("x", 12), "<size=12>x</size>"},
        {ToSizeIncrement("x", 0.1f), "<size=+0.1>x</size>"},
        {ToSizeDecrement("x", "10"), "<size=-10>x</size>"},
        {ToSizePercent("x", 150.0f), "<size=150%>x</size>"},
        {ToPosition("x", 1.5f), "<pos=1.5>x</pos>"},
    };
    for (const auto& [made, expected] : cases) {
        EXPECT_EQ(made, expected);
    }
}

TEST(DateTimeExt, ComparesFromTheYearDown) {
    using namespace KorDateTimeExt;
    const DateTime time = ParseDateTime("2024-03-05T07:08:09.1234567Z");
    EXPECT_EQ(ToLongTimeStampString(time), "202403050708091234567");

    const std::array tests = {IsSameYear,   IsSameMonth,  IsSameDay,        IsSameHour,
                              IsSameMinute, IsSameSecond, IsSameMillisecond};
    // Each differs in one field, one place further down than the one before.
    const std::array others = {"2025-03-05T07:08:09.1234567", "2024-04-05T07:08:09.1234567",
                               "2024-03-06T07:08:09.1234567", "2024-03-05T08:08:09.1234567",
                               "2024-03-05T07:09:09.1234567", "2024-03-05T07:08:08.1234567",
                               "2024-03-05T07:08:09.1244567", "2024-03-05T07:08:09.1239567"};
    for (std::size_t other = 0; other < others.size(); ++other) {
        for (std::size_t test = 0; test < tests.size(); ++test) {
            // A test holds only if its own field and all those above it agree. others[2] differs
            // in the day, so year and month pass and the remaining five fail. The eighth time
            // differs only below the millisecond, .1239567 against .1234567, and passes all seven.
            EXPECT_EQ(tests[test](time, ParseDateTime(others[other])), test < other)
                << others[other] << ", test " << test;
        }
    }
}

enum class Taste { Sweet = 1, Sour = 2, SweetAndSour = 3, Salty = 4 };

// The values GetAttribute chooses from. Sweet has one int, which is returned, and two chars, which
// are refused as ambiguous; Sour has nothing and gives an empty result.
std::vector<std::any> AttributesOf(Taste taste) {
    return taste == Taste::Sweet ? std::vector<std::any>{7, 'a', 'b'} : std::vector<std::any>{};
}

TEST(EnumExt, TestsWholeFlagsAndFindsTheOneAttribute) {
    using namespace KorEnumExt;
    using enum Taste;
    EXPECT_TRUE(HasFlags(SweetAndSour, {Sweet, Sour}));
    EXPECT_TRUE(HasFlags(Sweet, {}));
    EXPECT_FALSE(HasFlags(Sweet, {Sweet, Sour}));
    EXPECT_TRUE(HasAnyFlag(SweetAndSour, {Salty, Sour}));
    // A combined flag needs all its bits: 1 & 3 is 1, not 3, so Sweet does not count as
    // SweetAndSour.
    EXPECT_FALSE(HasAnyFlag(Sweet, {SweetAndSour, Salty}));

    EXPECT_EQ(GetAttribute<int>(Sweet), 7);
    EXPECT_EQ(GetAttribute<int>(Sour), std::nullopt);
    EXPECT_THROW(GetAttribute<char>(Sweet), engine::ArgumentError);
    // 5 has no name of its own, though its bits are Sweet and Salty, and that is an error, not an
    // empty result.
    EXPECT_THROW(GetAttribute<int>(Taste{5}), engine::ArgumentError);
}

TEST(CollectionExt, ReachesEveryOrderAndEveryElement) {
    const support::TestRuntime runtime;
    std::set<std::string> orders;
    std::set<char> picks;
    // If the six orders are equally likely, the chance that 100 rounds miss one is about 6 *
    // (5/6)^100, below one in ten million. Each round starts from abc again, so every order has to
    // come from a single shuffle.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        picks.insert(KorArrayExt::GetRandom(letters));
        Collections::Generic::Extensions::KorIListExt::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_THAT(picks, ElementsAre('a', 'b', 'c'));
    EXPECT_THROW(KorArrayExt::GetRandom(std::vector<int>()), engine::IndexError);
}

TEST(Types, AreFoundByWhatTheyDeriveFrom) {
    using namespace Zoo;
    const support::TestRuntime runtime(
        [](auto& types) { types.template Add<Dog, IGuide, Keeper, engine::DataAsset>(); });

    // Mammal is found although only Dog was added, since adding a type brings in its bases. IPet
    // is not listed among its own descendants.
    EXPECT_THAT(All(KorTypeUtil::GetTypesAsString<IPet>()),
                UnorderedElementsAre("Zoo.Mammal", "Zoo.Dog", "Zoo.IGuide"));
    EXPECT_THAT(All(KorTypeUtil::GetFilteredClassList<IPet>()),
                UnorderedElementsAre("Mammal", "Dog"));
    EXPECT_THAT(All(KorTypeExt::GetConcreteTypesSubclassOf(TypeOf<Mammal>())),
                ElementsAre(&TypeOf<Dog>()));
    // Dog derives from IPet through Mammal, yet an interface as the base yields nothing here.
    EXPECT_THAT(All(KorTypeExt::GetConcreteTypesSubclassOf(TypeOf<IPet>())), IsEmpty());
    // Dog does not act as a base here: Keeper has no tie to it and is still found, while the
    // engine's own DataAsset is left out.
    EXPECT_THAT(All(KorTypeExt::GetConcreteTypes(TypeOf<Dog>())),
                testing::AllOf(Contains(&TypeOf<Keeper>()),
                               testing::Not(Contains(&TypeOf<engine::DataAsset>()))));

    const Dog dog;
    EXPECT_TRUE(KorObjectExt::Is<Mammal>(static_cast<const IPet*>(&dog)));
    EXPECT_TRUE(KorObjectExt::IsNot<IGuide>(&dog));
    EXPECT_TRUE(KorObjectExt::IsNot<engine::Object>(engine::Ref<engine::Transform>()));
}

TEST(Types, RegisteredLateAreMissingOnlyFromTheCache) {
    const support::TestRuntime runtime([](auto& types) { types.template Add<Zoo::IPet>(); });
    // This lookup fills the cache while Keeper is unregistered. Made after the Add below, it would
    // take Keeper in, and the cached lookups would find it.
    EXPECT_EQ(KorTypeUtil::GetTypeCached("Zoo.IPet"), &TypeOf<Zoo::IPet>());
    // The prefix is plain text, so Zo matches Zoo. Walked only after the Add, the sequence finds
    // both types.
    auto notYetWalked = KorTypeUtil::GetTypesUnderNamespace("Zo");

    engine::TypeRegistry::Current().Add<Zoo::Keeper>();

    EXPECT_EQ(KorTypeUtil::GetTypeWithName("Keeper"), &TypeOf<Zoo::Keeper>());
    EXPECT_EQ(KorTypeUtil::GetTypeWithNameCached("Keeper"), nullptr);
    EXPECT_EQ(All(std::move(notYetWalked)).size(), 2U);
    EXPECT_EQ(All(KorTypeUtil::GetTypesUnderNamespaceCached(TypeOf<Zoo::Keeper>())).size(), 1U);
}

TEST(Types, UnderANamespaceAreOnlyThoseThatHaveOne) {
    const support::TestRuntime runtime(
        [](auto& types) { types.template Add<Zoo::Keeper, Stray>(); });

    const auto named = All(KorTypeUtil::GetTypesUnderNamespace(""));
    EXPECT_THAT(named, Contains(&TypeOf<Zoo::Keeper>()));
    EXPECT_THAT(named, testing::Not(Contains(&TypeOf<Stray>())));
    // A stray type gives no prefix, which only the walk finds out.
    using Walk = KorTypeUtil::TypeSequence (*)(const engine::TypeInfo&);
    const Walk walks[] = {&KorTypeUtil::GetTypesUnderNamespace,
                          &KorTypeUtil::GetTypesUnderNamespaceCached};
    for (const Walk walk : walks) {
        // The call itself must not throw: an error raised here would escape EXPECT_THROW and fail
        // the test.
        auto sequence = walk(TypeOf<Stray>());
        EXPECT_THROW(All(std::move(sequence)), engine::ArgumentError);
    }
}

TEST(HardCodeds, NameEachAssetFolderWithAndWithoutItsSlash) {
    namespace KorAssets = Engine::HardCodeds::KorAssets;
    EXPECT_EQ(KorAssets::Prefabs.Get("Menu/Main"), "Prefabs/Menu/Main");
    EXPECT_EQ(KorAssets::Data.Path_, "Data/");
    EXPECT_EQ(KorAssets::PhysicMaterials.Path, "PhysicMaterials");
}

TEST(FileUtil, DeletesTheRestWhenOneIsMissing) {
    const support::TempDirectory directory;
    const auto a = directory.Path() / "a";
    const auto c = directory.Path() / "c";
    support::WriteFile(a, "");
    support::WriteFile(c, "");

    // The missing b makes the result false but must not keep c from being deleted.
    EXPECT_FALSE(Utils::KorFileUtil::DeleteFilesIfExist({a, directory.Path() / "b", c}));
    // The directory is empty by now, so a bare remove would succeed; a path that is no file has to
    // be refused.
    EXPECT_FALSE(Utils::KorFileUtil::DeleteFileIfExist(directory.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

TEST(DebugLog, EndsEveryLineButAPlainWarning) {
    namespace debug = Dorelik::Logging::debug;
    support::TestRuntime runtime;
    const auto context = engine::SceneObject::Create();

    debug::Log("ready");
    debug::LogFormat("{1}-{0}", 1, 2);
    // A plain text warning gets no line end, while the warning with a context below does.
    debug::LogWarning("bare");
    debug::LogWarning(3, context.Get());
    debug::LogWarningFormat("{0}", 4);
    debug::LogErrorFormat(context.Get(), "{0}!", "no");
    Dorelik::Logging::DevelopmentBuild::debug::LogError("left out");

    EXPECT_THAT(runtime.TakeLog(LogLevel::Info), ElementsAre("ready\n", "2-1\n"));
    EXPECT_THAT(runtime.TakeWarnings(), ElementsAre("bare", "3\n", "4\n"));
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre("no!\n"));
    EXPECT_THROW(debug::LogFormat("{1}", 1), engine::FormatError);
}

TEST(DebugLog, TracesAMessageThatIsNoFormatAsItStands) {
    support::TestRuntime runtime;
    // The first is a valid format with an escaped brace and comes out as a{b. The others cannot be
    // formatted, one for its lone brace and one for its missing argument, and are traced
    // unchanged.
    for (const char* message : {"a{{b", "a{b", "{0}"}) {
        Dorelik::Logging::DebugTraceListener::Instance().WriteLine(message);
    }
    EXPECT_THAT(runtime.TakeLog(LogLevel::Info), ElementsAre("a{b", "a{b", "{0}"));
}

}  // namespace
}  // namespace Korvane::Extensions
