/*
 * Checks the fire simulation's grid: which cells are border, how lighting and cooling reach the
 * cells around a point, the JSON form on disk, how triangles become cells, and what one sweep does
 * to heat, wear and smoke. Many cases start from ColdGrid, whose unit cells begin at the origin,
 * so a position and its cell share the same numbers and results can be worked out by hand.
 * Extraction is held against SamplePlainly, and sweeps go through SweepOnce, which fixes the
 * random seed.
 */
#include <gmock/gmock.h>

#include "config/register_types.h"
#include "engine/serialization/json_serializer.h"
#include "simulation/fire/fire_sweep.h"
#include "simulation/fire/kor_grid_info_file_name_generators.h"
#include "simulation/fire/kor_grid_info_json.h"
#include "simulation/fire/kor_mesh_grid_extractor.h"
#include "support/fire_grids.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::Systems::FireSystem {
namespace {

using engine::Vec3;
using Model::Cell;
using Model::KorGridInfo;
using support::ColdGrid;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FireGrid, TheBorderIsTheSidesAndTheTop) {
    const KorGridInfo grid = ColdGrid({4, 3, 4});
    const auto isBorder = [&](int x, int y, int z) {
        // The binary search relies on BorderIndexes being sorted.
        return std::ranges::binary_search(grid.BorderIndexes, grid.IndexOf(x, y, z));
    };
    EXPECT_FALSE(isBorder(1, 0, 1));
    EXPECT_TRUE(isBorder(1, 2, 1) && isBorder(0, 0, 1));
    // The 8 cells left out have x and z in 1..2 and y in 0..1, below the top layer: 2 * 2 * 2.
    EXPECT_EQ(grid.BorderIndexes.size(), 48U - 8U);
}

TEST(FireGrid, IgnitionRoundsHalvesToEvenAndStaysInsideTheGrid) {
    // Each count is the product of the cells reached per axis. From x = 0.5 the centre is cell 0,
    // so x takes 0..1 and 2 * 3 * 3 = 18 cells light; rounding up to 1 would light 27. A centre
    // below zero stays outside, so -2 reaches nothing, while 1e6 lights as many as the last cell
    // does.
    const std::pair<Vec3, int> cases[] = {
        {{2, 2, 2}, 27},     {{0, 0, 0}, 8},  {{0.5f, 2, 2}, 18}, {{3.5f, 2, 2}, 18},
        {{-0.75f, 2, 2}, 9}, {{-2, 2, 2}, 0}, {{1e6f, 2, 2}, 18}, {{2, -2e9f, 2}, 0},
    };
    for (const auto& [position, ignited] : cases) {
        KorGridInfo grid = ColdGrid(Cell(5));
        grid.FireLocalPosition(position, 1);
        EXPECT_EQ(std::ranges::count(grid.HitPoint, -25.0f), ignited) << position.x;
        // Radius 2 about the middle spans the 5 cells of each axis, so a lit cell anywhere is
        // found.
        EXPECT_EQ(grid.CheckLocalPositionIsOnFire(Vec3(2), 2), ignited > 0);
    }
    // The index runs along x first: 1 + 1 * 3 + 1 * 3 * 2 = 10.
    EXPECT_EQ(ColdGrid({3, 2, 2}).GetGridIndexOfLocalPosition(Vec3(1)), 10);
    // 1e10 is beyond a 32-bit int and is refused; the -2e9 above still fits one and merely lights
    // nothing.
    EXPECT_THROW(ColdGrid(Cell(5)).FireLocalPosition(Vec3(1e10f), 1), engine::ArgumentError);
}

TEST(FireGrid, CoolingFadesWithDistanceAndStopsAtCold) {
    KorGridInfo grid = ColdGrid({9, 1, 1});
    grid.HitPoint = {0, 0, 45, 0, 0, 0, 0, 0, 0};
    // The gain is 14 less the distance: 14 at cell 0, 7 at the radius, nothing at cell 8. Cell 2
    // would reach 45 + 12 = 57 but is held at 50.
    grid.CoolWorldPosition(Vec3(0), 14, 7);
    EXPECT_THAT(grid.HitPoint, ElementsAre(14, 13, 50, 11, 10, 9, 8, 7, 0));
}

class GridFiles : public testing::Test {
protected:
    support::TestRuntime runtime_{RegisterConfigTypes};
    Serialization::GridLocation location_ =
        Serialization::Json::FileInfoFor(Data::Model::KorAppDataPath::Default, "Forest");
    // Takes location_, which therefore has to be declared above it.
    Serialization::Json::KorGridInfoJsonReader reader_{location_};
    KorGridInfo grid_ = ColdGrid({2, 1, 1});
};

TEST_F(GridFiles, AGridComesBackAsItWasWritten) {
    // Before the first write there is no file, which is a plain false and not an error.
    EXPECT_FALSE(reader_.Read());
    grid_.Mins = Vec3(0.1f, -2, 3);
    Serialization::Json::KorGridInfoJsonWriter(location_).Write(grid_);

    const std::string text =
        support::ReadFile(runtime_.DataDirectory() / "Data/GridInfos/Forest.json");
    EXPECT_THAT(text, testing::StartsWith(R"({"IsFireStarted":false,"Flammable":[true,true],)"));
    EXPECT_THAT(text, HasSubstr(R"("Mins":{"x":0.1,"y":-2.0,"z":3.0})"));
    EXPECT_THAT(text, testing::EndsWith(R"("meshToNodeMapping":{"0":[0,1]}})"));
    EXPECT_EQ(engine::JsonDocument(text, "").Reader().Members().size(), 46U);

    const auto read =
        Serialization::Json::Extensions::KorStringExt::ReadJsonGridInfoByFileName("Forest");
    // Comparing the text once more covers each serialized field.
    EXPECT_EQ(engine::JsonSerializer::Serialize(read.value()), text);
}

TEST_F(GridFiles, AFileWhosePartsDoNotFitIsAnErrorThatNamesIt) {
    // This grid has two cells, so index 2 is one past the end. Lengths of -2 and -1 still multiply
    // to 2, and 65536 * 65536 wraps to 0 in 32 bits, so looking at the product alone is not
    // enough.
    const std::string sound = engine::JsonSerializer::Serialize(grid_);
    // Of two members of one name the later counts.
    for (const char* flaw : {
             R"("xLength":0)",
             R"("xLength":-2,"yLength":-1)",
             R"("yLength":65536,"zLength":65536)",
             R"("cellSize":{"x":0,"y":1,"z":1})",
             R"("flammable":[true])",
             R"("hitPoint":[])",
             R"("lifeTime":null)",
             R"("smoke":[0,0,0])",
             R"("borderEmit":[])",
             R"("positions":[])",
             R"("flammableIndexes":[2])",
             R"("flammableIndexesHashSet":[2])",
             R"("borderIndexes":[-1])",
             R"("meshBurnAmount":[])",
             R"("meshToNodeMapping":{"0":[2]})",
             R"("meshToNodeMapping":{"0":[]})",
             R"("meshToNodeMapping":{"-1":[0]})",
             R"("meshToNodeMapping":{"0x":[0]})",
             R"("mins":)",
         }) {
        // Drops the closing brace so that the flaw becomes the last member. The "mins" without a
        // value breaks the syntax itself.
        const std::string text = fmt::format("{},{}}}", sound.substr(0, sound.size() - 1), flaw);
        EXPECT_THAT([&] { reader_.Read(text); },
                    ThrowsMessage<engine::DataError>(HasSubstr("Forest.json")))
            << flaw;
    }
    EXPECT_THAT([] { Serialization::Json::KorGridInfoJsonReader().Read(); },
                ThrowsMessage<engine::DataError>(testing::StrEq("FileInfo cannot be 'null'")));
}

TEST_F(GridFiles, ANameCanCarryTheDate) {
    EXPECT_THAT(Serialization::KorByDateGridInfoFileNameGenerator().Generate("Forest"),
                testing::MatchesRegex(R"(Forest-[0-9]{4}(\.[0-9]{2}){2} [0-9]{2}\.[0-9]{2})"));
}

KorGridInfo Extract(const support::TriangleSoup& soup, const Vec3& cellCount) {
    return KorMeshGridExtractor::GenerateGrid(soup.Vertices, soup.Triangles, {}, {}, cellCount,
                                              0.5f);
}

/// The sampling in its plainest form.
void SamplePlainly(const KorGridInfo& grid, std::span<const Vec3, 3> corners,
                   std::vector<int>& cells) {
    const Vec3 c1 = grid.CellAt(corners[0]);
    const Vec3 c2 = grid.CellAt(corners[1]);
    const Vec3 c3 = grid.CellAt(corners[2]);
    int samples = 0;
    // The weights add up to 0.99, not 1, so where each corner is at 10 the samples are at 9.9. The
    // extractor has to match this to find the same cells.
    for (float a = 0; a <= 0.99f; a += 0.01f) {
        for (float f = 0; f <= 0.99f && a + f <= 0.99f; f += 0.01f, ++samples) {
            const Cell cell = c1 * a + c2 * f + c3 * (0.99f - a - f);
            const int index = grid.IndexOf(cell.x, cell.y, cell.z);
            if (std::ranges::find(cells, index) == cells.end()) {
                cells.push_back(index);
            }
        }
    }
    // 100 + 99 + ... + 1 = 5050. The float steps gather rounding errors, and this confirms that
    // they neither lose nor add a sample.
    EXPECT_EQ(samples, 5050);
}

TEST(GridExtraction, FindsTheCellsOfPlainSamplingInTheSameOrder) {
    const support::TriangleSoup soup = support::RandomTriangles({130, 7, 20}, 9, 40, 3);
    const KorGridInfo grid = Extract(soup, soup.CellCount);

    std::vector<bool> flammable(grid.CellCount());
    for (int mesh = 0; mesh < std::ssize(soup.Vertices); ++mesh) {
        // One list serves the whole mesh, so a cell shared by triangles appears once, where it was
        // first hit.
        std::vector<int> cells;
        // Skips the index lists, which works because RandomTriangles numbers the corners in order.
        for (std::size_t first = 0; first < soup.Vertices[mesh].size(); first += 3) {
            SamplePlainly(grid, std::span(soup.Vertices[mesh]).subspan(first).first<3>(), cells);
        }
        EXPECT_EQ(grid.MeshToNodeMapping.at(mesh), cells);
        for (const int cell : cells) {
            flammable[cell] = true;
        }
    }
    EXPECT_EQ(grid.Flammable, flammable);
}

TEST(GridExtraction, TheCountSetsOnlyTheWidthOfTheCells) {
    const KorGridInfo grid =
        Extract({{{{1, 1, 1}, {11, 2, 1}, {1, 1, 1.25f}}}, {{0, 1, 2}}}, {21, 3, 2});
    EXPECT_EQ(Cell(grid.XLength, grid.YLength, grid.ZLength), Cell(20, 3, 1));
    EXPECT_FLOAT_EQ(grid.CellSize.x, 11.0f / 21.0f);
    // Positions step by 0.5 and not by the cell width: 1 + 19 * 0.5 = 10.5 and 1 + 2 * 0.5 = 2.
    EXPECT_EQ(grid.GetCachedPositionAt(grid.IndexOf(19, 2, 0)), Vec3(10.5f, 2, 1));
    EXPECT_THAT(grid.HitPoint, Each(50));
    EXPECT_THAT(grid.LifeTime, Each(100));
}

TEST(GridExtraction, EveryMeshHasABurnAmountEvenWhenTheyShareOneCell) {
    KorGridInfo grid = Extract({{3, {Vec3(0)}}, {3, {0, 0, 0}}}, Vec3(1));
    grid.EndInitialization();
    EXPECT_THAT(grid.FlammableIndexes, ElementsAre(0));
    EXPECT_EQ(grid.MeshBurnAmount.size(), 3U);
}

TEST(GridExtraction, RejectsWhatItCannotLayAGridOver) {
    // In turn: no mesh, an index past the only vertex, a triangle of two corners, and about 2000
    // cells a side, whose 8e9 cells are more than an int can count.
    const support::TriangleSoup cases[] = {
        {},
        {{{Vec3(0)}}, {{0, 0, 1}}},
        {{{Vec3(0)}}, {{0, 0}}},
        {{{Vec3(0), Vec3(1000)}}, {{0, 0, 1}}},
    };
    for (const auto& soup : cases) {
        EXPECT_THROW(Extract(soup, Vec3(2001)), engine::ArgumentError);
    }
}

bool SweepOnce(KorGridInfo& grid, float hitDelta = 1.0f) {
    return FireSweep(grid, engine::RandomGenerator(1)).Run(hitDelta);
}

TEST(FireSweep, HotCellsWearEachCellAroundThemOnce) {
    KorGridInfo grid = ColdGrid({5, 3, 3});
    EXPECT_FALSE(SweepOnce(grid));
    EXPECT_THAT(grid.HitPoint, Each(50));

    // The hot neighbours reach x 0..2 and 1..3, so the columns at 1 and 2 lie around both, yet
    // must gain smoke and wear only once.
    grid.HitPoint[grid.IndexOf(1, 1, 1)] = 4.9f;
    grid.HitPoint[grid.IndexOf(2, 1, 1)] = -30;
    const std::vector<float> before = grid.HitPoint;
    EXPECT_TRUE(SweepOnce(grid));
    float burnt = 0;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const bool isReached = grid.GetDimensionIndexes(cell).x < 4;
        const float wear = 100 - grid.LifeTime[cell];
        EXPECT_EQ(grid.Smoke[cell], isReached ? 0.25f : 0.0f);
        EXPECT_LT(wear, isReached ? 3.0f : 1e-6f);
        // A cell at -30 still wears, but its hit points fall no further.
        EXPECT_NEAR(grid.HitPoint[cell], before[cell] > -30 ? before[cell] - wear : -30, 1e-4f);
        burnt += wear;
    }
    EXPECT_NEAR(burnt / 36, 1.5f, 0.5f);
    // 45 cells with a life of 100 each make 4500.
    EXPECT_NEAR(grid.MeshBurnAmount[0], burnt / 4500, 1e-5f);
}

TEST(FireSweep, SmokeEvensOutThroughTheAirCellByCell) {
    KorGridInfo grid = ColdGrid({4, 1, 1}, [](int cell) { return cell == 0 || cell == 3; });
    grid.Smoke = {2, 0, 0, 0};
    SweepOnce(grid);
    // Air cells even out in index order and in place: 2 and 0 become 1 and 1, then cells 1 and 2
    // become 0.5 each. Flammable cell 3 stays at 0.
    EXPECT_THAT(grid.Smoke, ElementsAre(1, 0.5f, 0.5f, 0));
}

TEST(FireSweep, SmokeAboveTheThresholdVentsAtTheBorder) {
    KorGridInfo grid = ColdGrid({2, 1, 1});
    grid.Smoke = {1.0f, 1.1f};
    SweepOnce(grid);
    // Exactly 1.0 is not above the threshold, while 1.1 gives off 0.25.
    EXPECT_THAT(grid.Smoke, ElementsAre(1.0f, FloatEq(0.85f)));
    EXPECT_THAT(grid.BorderEmit, ElementsAre(false, true));
}

}  // namespace
}  // namespace Korvane::Engine::Systems::FireSystem
