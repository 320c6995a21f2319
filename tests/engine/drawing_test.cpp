/*
 * Renders small scenes off screen and compares single pixels with colours worked out by hand. The
 * fixture places a camera before the origin; tests add squares and other shapes, call Draw, which
 * also copies the picture into Frame, and then ask At for the colour seen at a point in the world.
 * At reads the last copied picture, so a change to the scene shows only after another Draw. The
 * squares glow by default, which keeps lighting out of tests that are not about it.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gizmos.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace {

using namespace engine;

Vec3 Rgb(const Color& color) {
    return {color.R, color.G, color.B};
}

// Leaves room for rounding: 0.02 is about five steps of an eight-bit channel.
testing::Matcher<Vec3> Is(const Color& color) {
    return support::IsNear(Rgb(color), 0.02f);
}

/// A camera ten units before the origin, under a black sky.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // Sky and ground light are equal, so a surface gets 0.4 from its surroundings whichever
        // way it faces. The shadow tests build on that number.
        App.Spawn(R"({"Position": [0, 0, -10], "Components": {"Camera": {}, "Environment": {
            "Sky": {"Top": "#000", "Horizon": "#000", "Bottom": "#000"},
            "SkyLight": [0.4, 0.4, 0.4, 1], "GroundLight": [0.4, 0.4, 0.4, 1]}}})");
    }

    /// A square four units wide that faces the camera, unlit unless `material` says otherwise.
    Ref<MeshRenderer> AddSquare(const Vec3& position, std::string_view material) {
        // Doubled braces stand for single ones in a format string. The text of `material` follows
        // a comma, so it must hold at least one JSON member.
        const Ref<SceneObject> square = App.Spawn(fmt::format(
            R"({{"Components": {{"MeshFilter": {{"Mesh": {{"Shape": "Quad", "Size": 4}}}},
                "MeshRenderer": {{"Material": {{"Emission": 1, {}}}}}}}}})",
            material));
        square->GetTransform().SetPosition(position);
        return square->GetComponent<MeshRenderer>();
    }

    FrameStats Draw(GizmoPass gizmos = GizmoPass::None) {
        const FrameStats stats = display_.Draw(gizmos);
        Frame = display_.ReadPixels();
        return stats;
    }

    /// What the last frame shows in the direction of a point in the world.
    Vec3 At(const Vec3& point) const {
        // Screen points are four times as fine as the pixels of the display, which is 270 wide for
        // a screen of 1080.
        const glm::ivec2 pixel(Camera::Main()->WorldToScreenPoint(point) / 4.0f);
        return Rgb(Frame.Pixel(pixel.x, pixel.y));
    }

    support::TestRuntime App;
    Bitmap Frame;

private:
    // Declared after App, so it is created after the runtime and destroyed before it.
    Offscreen display_{270, 480};
};

TEST_F(Drawing, NearerHidesFartherWhateverTheQueue) {
    AddSquare({-1, 0, 0}, R"("Color": "#f00")");
    AddSquare({1, 0, 1}, R"("Color": "#0f0", "RenderQueue": 2500)");
    // Nearest of the three, it would cover the origin if disabling it had no effect.
    AddSquare({0, 0, -1}, R"("Color": "#00f")")->SetEnabled(false);
    Draw();

    // Red spans x from -3 to 1 and green from -1 to 3, so both cover the origin and the nearer has
    // to win; at x 2 there is only green.
    EXPECT_THAT(At({0, 0, 0}), Is(kRed));
    EXPECT_THAT(At({2, 0, 0}), Is(kGreen));
    EXPECT_THAT(At({0, 4, 0}), Is(kBlack));
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearUnlessTheQueueSaysOtherwise) {
    AddSquare({0, 0, 0}, R"("Color": [1, 0, 0, 0.5], "IsTransparent": true)");
    const auto far = AddSquare({0, 0, 1}, R"("Color": [0, 1, 0, 0.5], "IsTransparent": true)");
    AddSquare({0, 0, 2}, R"("Color": "#00f")");
    Draw();
    // Blue lies at the back. Green at half strength makes it (0, 0.5, 0.5), and red over that
    // gives (0.5, 0.25, 0.25). The squares were added from near to far, so the order of adding
    // cannot produce this.
    EXPECT_THAT(At({0, 0, 0}), Is({0.5f, 0.25f, 0.25f}));

    // Now green is drawn last: red over blue is (0.5, 0, 0.5), and green over that gives (0.25,
    // 0.5, 0.25).
    far->InstanceMaterial()->RenderQueue = 3002;
    Draw();
    EXPECT_THAT(At({0, 0, 0}), Is({0.25f, 0.5f, 0.25f}));
}

TEST_F(Drawing, OneMeshIsOneDrawCallAndWhatIsOutOfSightIsNone) {
    // What an empty scene costs, so that the comparison below counts only the squares.
    const int empty = Draw().DrawCalls;
    AddSquare({0, 3, 0}, R"("Color": "#f00", "Gloss": 1)");
    AddSquare({0, -3, 0}, R"("Color": "#f00")")->InstanceMaterial()->Color = kBlue;
    // One behind the camera, one off to the side and one far beyond the others.
    for (const Vec3& hidden : {Vec3(0, 0, -20), Vec3(20, 0, 0), Vec3(0, 0, 100)}) {
        AddSquare(hidden, R"("RenderQueue": 1)");
    }
    const FrameStats stats = Draw();

    EXPECT_EQ(stats.DrawCalls, empty + 1);
    // Two triangles for each of the two visible squares; the hidden ones add none.
    EXPECT_EQ(stats.Triangles, 4);
    EXPECT_THAT(At({0, 3, 0}), Is(kRed));
    EXPECT_THAT(At({0, -3, 0}), Is(kBlue));
}

TEST_F(Drawing, EdgesAreSmoothAndMirroredThingsKeepTheirFront) {
    Transform& square = AddSquare({0, 0, 0}, R"("Color": "#fff")")->GetTransform();
    // The tilt makes the edges cross the pixel grid at a slant. The negative scale below reverses
    // the winding of the triangles, which must not turn the front into a back.
    square.SetEulerAngles({0, 0, 20});
    square.SetLocalScale({-1, 1, 1});
    Draw();

    EXPECT_THAT(At({0, 0, 0}), Is(kWhite));
    // Hard edges of white on black would give hardly any middling values, whereas each grey edge
    // pixel gives three.
    EXPECT_GT(
        std::ranges::count_if(Frame.Bytes(), [](int byte) { return byte > 50 && byte < 200; }),
        500);
}

TEST_F(Drawing, TheSunCastsShadowsEvenFromOutOfSightAndLampsAddLight) {
    App.Spawn(
        R"({"Rotation": [60, 0, 0], "Components": {"Light": {"Color": "#fff", "Intensity": 1}}})");
    const Ref<Material> wall = AddSquare({0, 0, 0}, R"("Color": "#fff")")->SharedMaterial();
    wall->Emission = 0;
    // The sun shines along (0, -0.87, 0.5). Ten units back along that line from (1, 0, 0) is the
    // sphere's place, so its shadow falls on that point.
    const Ref<MeshRenderer> caster = App.Spawn(R"({"Position": [1, 8.66, -5],
        "Components": {"MeshRenderer": {"Mesh": {"Shape": "Sphere"}}}})")
                                         ->GetComponent<MeshRenderer>();
    // The sun meets the wall at 60 degrees from its normal and adds half its intensity: 0.4 + 0.5
    // = 0.9.
    const Color lit{0.9f, 0.9f, 0.9f};
    Draw();
    EXPECT_THAT(At({-1, 0, 0}), Is(lit));
    EXPECT_THAT(At({1, 0, 0}), Is({0.4f, 0.4f, 0.4f}));

    // Either switch alone must remove the shadow. Each is turned on again before the next is
    // tried.
    for (bool* option : {&caster->CastsShadows, &wall->ReceivesShadows}) {
        *option = false;
        Draw();
        EXPECT_THAT(At({1, 0, 0}), Is(lit));
        *option = true;
    }

    App.Spawn(
        R"({"Position": [1, 0, -1], "Components": {"Light": {"Kind": "Point", "Color": "#f00"}}})");
    Draw();
    // The lamp is red and raises only that channel; the others stay at the 0.4 of the shadow.
    EXPECT_THAT(At({1, 0, 0}), Is({0.79f, 0.4f, 0.4f}));
}

TEST_F(Drawing, LightThatPassesThroughATubeLightsWhatIsBehindIt) {
    App.Spawn(
        R"({"Rotation": [60, 0, 0], "Components": {"Light": {"Color": "#fff", "Intensity": 1}}})");
    AddSquare({0, 0, 0}, R"("Color": "#fff")")->SharedMaterial()->Emission = 0;
    // A ring whose hole faces the sun.
    App.Spawn(R"({"Position": [0, 8.66, -5], "Rotation": [-30, 0, 0], "Components": {
        "MeshRenderer": {"Mesh": {"Shape": "Tube", "Size": [2, 0.2, 2], "Hole": 0.7}}}})");
    Draw();
    EXPECT_THAT(At({0, 0, 0}), Is({0.9f, 0.9f, 0.9f}));
    // The ring reaches from 0.7 to 1 from its centre, so 0.85 is in the middle of its shadow,
    // while the origin is lit through the hole.
    EXPECT_THAT(At({0.85f, 0, 0}), Is({0.4f, 0.4f, 0.4f}));
}

TEST_F(Drawing, FogFadesThingsIntoExactlyTheSkyBehindThem) {
    App.WriteAsset(
        "Sky", R"({"Type": "SkyMaterial", "Top": "#00f", "Horizon": "#0f0", "Bottom": "#f00"})");
    Environment::Current().Sky = Assets::Load<SkyMaterial>("Sky");
    Draw();
    EXPECT_THAT(At({0, 5.5f, 0}), Is(kBlue));
    EXPECT_THAT(At({0, -5.5f, 0}), Is(kRed));
    const Vec3 place(8, 20, 77);
    // Sampled before the square is there, to be compared with the fogged square afterwards.
    const Vec3 sky = At(place);

    Transform& square = AddSquare(place, R"("Color": "#fff")")->GetTransform();
    // Proves that the square is drawn and merely looks like the sky; had it been left out as too
    // distant, the colour check would pass for the wrong reason.
    EXPECT_EQ(Draw().Triangles, 2);
    EXPECT_THAT(At(place), support::IsNear(sky, 0.02f));

    square.SetPosition({0, 0, 60});
    Draw();
    // At 70 units from the camera the fog is half complete, an even mixture of white and the green
    // horizon.
    EXPECT_THAT(At({0, 0, 0}), Is({0.5f, 1.0f, 0.5f}));
}

TEST_F(Drawing, PatternsLieInTheWorld) {
    // The centre is half a unit off the grid, so a pattern that moved with the square would have
    // its cell borders elsewhere.
    const auto floor = AddSquare(
        {0.5f, -4, 0}, R"("Color": "#f00", "Pattern": {"Kind": "Checker", "Color": "#00f"})");
    floor->GetTransform().SetEulerAngles({90, 0, 0});
    Draw();

    EXPECT_THAT(At({0.5f, -4, 0.5f}), Is(kRed));
    EXPECT_THAT(At({1.5f, -4, 0.5f}), Is(kBlue));
    EXPECT_THAT(At({1.5f, -4, 1.5f}), Is(kRed));
}

TEST_F(Drawing, ChangesToTexturesAndMeshesShowInTheNextFrame) {
    const Ref<MeshRenderer> square = AddSquare({0, 0, 0}, R"("TextureScale": 2)");
    Bitmap pixels(2, 2);
    pixels.SetPixel(1, 0, kRed);
    const Ref<Texture> texture = square->SharedMaterial()->Texture = Texture::Create(pixels);
    Draw();
    // The texture repeats twice over four units, so one texel covers one unit. Counted from the
    // lower left corner, the point is at (1.5, 2.5), which is column 1, row 0 of a copy.
    EXPECT_THAT(At({-0.5f, 0.5f, 0}), Is(kRed));

    texture->EditPixels().SetPixel(1, 0, kGreen);
    Draw();
    EXPECT_THAT(At({-0.5f, 0.5f, 0}), Is(kGreen));

    square->SharedMaterial()->Texture = nullptr;
    // The new triangle lies wholly above the old centre, so the origin turns black. Its corners
    // run clockwise as seen from the camera.
    square->GetComponent<MeshFilter>()->Mesh->SetData(
        {.Vertices = {{0, 3, 0}, {0, 5, 0}, {2, 3, 0}}, .Triangles = {0, 1, 2}});
    Draw();
    EXPECT_THAT(At({0, 0, 0}), Is(kBlack));
    EXPECT_THAT(At({0.5f, 3.5f, 0}), Is(kWhite));
}

TEST_F(Drawing, AMaterialCharsAsItBurns) {
    const Ref<Material> material = AddSquare({0, 0, 0}, R"("Color": "#fff")")->SharedMaterial();
    const auto brightPixelsAt = [&](float burnAmount) {
        material->SetFloat("_BurnAmount", burnAmount);
        Draw();
        // The alpha byte of each pixel is bright as well and is taken off, so a fully burnt square
        // counts 0.
        const int alphas = Frame.Width() * Frame.Height();
        return std::ranges::count_if(Frame.Bytes(), [](int byte) { return byte > 128; }) - alphas;
    };
    const auto whole = brightPixelsAt(0);
    EXPECT_THAT(brightPixelsAt(0.5f),
                testing::AllOf(testing::Gt(whole / 5), testing::Lt(whole * 4 / 5)));
    EXPECT_EQ(brightPixelsAt(1), 0);
}

TEST_F(Drawing, AnOutlineSurroundsItsMesh) {
    App.Spawn(R"({"Components": {"Outline": {"Color": "#0f0", "Width": 40}, "MeshRenderer": {
        "Mesh": {"Shape": "Sphere", "Size": 2, "Segments": 32},
        "Material": {"Color": "#f00", "Emission": 1}}}})");
    Draw();

    EXPECT_THAT(At({0.9f, 0, 0}), Is(kRed));
    // The sphere has a radius of 1, so the outline must reach past 1.18 from its centre but stop
    // short of 1.32.
    EXPECT_THAT(At({1.18f, 0, 0}), Is(kGreen));
    EXPECT_THAT(At({0, -1.18f, 0}), Is(kGreen));
    EXPECT_THAT(At({1.32f, 0, 0}), Is(kBlack));
}

TEST_F(Drawing, ALineHasItsWidthColoursAndRoundEnds) {
    App.Spawn(R"({"Components": {"LineRenderer": {"Points": [[0, -3, 0], [0, 3, 0]], "Width": 2,
        "WidthCurve": [[0, 1], [1, 0]], "ColorGradient": [[0, "#f00"], [1, "#00f"]],
         "EndCapVertices": 5}}})");
    Draw();

    // Halfway along, the width has shrunk from 2 to 1, so the line ends 0.5 from its axis, and the
    // colour is half red, half blue.
    EXPECT_THAT(At({0.4f, 0, 0}), Is({0.5f, 0, 0.5f}));
    EXPECT_THAT(At({0.6f, 0, 0}), Is(kBlack));
    EXPECT_THAT(At({0, -3.8f, 0}), Is(kRed));
    // This corner is about 1.27 from the line's end: outside a round cap of radius 1, though a
    // square one would cover it.
    EXPECT_THAT(At({0.9f, -3.9f, 0}), Is(kBlack));
}

// Draws a green line whenever gizmos are shown and a sphere to its right only when selected, so a
// picture tells which of the two handlers ran.
class Marker : public Component {
protected:
    void HandleDrawGizmos() override {
        Gizmos::SetColor(kGreen);
        Gizmos::DrawLine({0, -1000, 0}, {0, 1000, 0});
    }
    void HandleDrawGizmosSelected() override { Gizmos::DrawSphere({2, 0, 0}, 0.5f); }
};

TEST_F(Drawing, GizmosShowOnlyWhenAskedFor) {
    App.Add<Marker>();
    // The line runs along the edge between two columns of pixels, and fills one of them.
    const auto lineAt = [&](const Vec3& point) {
        const glm::ivec2 pixel(Camera::Main()->WorldToScreenPoint(point) / 4.0f);
        return std::max(Rgb(Frame.Pixel(pixel.x - 1, pixel.y)).g,
                        Rgb(Frame.Pixel(pixel.x, pixel.y)).g);
    };
    for (const GizmoPass pass : {GizmoPass::AllSelected, GizmoPass::Unselected, GizmoPass::None}) {
        Draw(pass);
        EXPECT_EQ(lineAt({0, 0, 0}) > 0.2f, pass != GizmoPass::None);
        EXPECT_EQ(At({2, 0, 0}).g > 0.2f, pass == GizmoPass::AllSelected);
    }
}

TEST(Letterbox, LeavesBlackBarsAroundTheScreen) {
    const support::TestRuntime app;
    // The screen keeps a size of 90 by 160 in both. The first display leaves bars 55 wide at the
    // sides, the second bars 70 high above and below.
    for (const Vec2& size : {Vec2(200, 160), Vec2(90, 300)}) {
        Offscreen display(static_cast<int>(size.x), static_cast<int>(size.y));
        display.Draw();
        const Bitmap frame = display.ReadPixels();
        const Vec2 corner = (size - Vec2(90, 160)) / 2.0f;
        const Rect screen{corner.x, corner.y, 90, 160};
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                // Nothing has been spawned, so this relies on an empty screen having a colour
                // other than black. Both directions are checked: no black inside, nothing else
                // outside.
                ASSERT_EQ(frame.Pixel(x, y) != kBlack, screen.Contains({x, y})) << x << ", " << y;
            }
        }
    }
}

}  // namespace
