/*
 * Checks the drawing side of the engine: the mapping between window, screen and world, materials
 * and their instances, trails, image decoding and sprites. The screen and bitmap cases call plain
 * functions, while the others run inside a TestRuntime. The numbers assume a screen of 1080 by
 * 1920 with y counted from the bottom, onto which windows of other shapes are mapped after their
 * bars are taken off.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace {

using namespace engine;
using namespace std::literals;
using support::IsNear;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Screen, MapsWindowPointsThroughTheLetterbox) {
    EXPECT_EQ(Screen::FromWindow({0, 0}, {540, 960}), Vec2(0, 1920));
    // The picture is 540 wide in a window of 1000, which leaves bars of 230. So x 770 is the right
    // edge, and y 720 of 960 from the top becomes 1920 - 1440 = 480.
    EXPECT_EQ(Screen::FromWindow({770, 720}, {1000, 960}), Vec2(1080, 480));
    // Here the bars lie above and below, 60 each, so y 1020 is the bottom edge.
    EXPECT_EQ(Screen::FromWindow({135, 1020}, {540, 1080}), Vec2(270, 0));
}

TEST(Camera, ScreenPointsAndPointerRaysAgree) {
    support::TestRuntime app;
    EXPECT_FALSE(Camera::Main());
    // A camera without the tag must not become the main one, neither alone nor beside the tagged
    // camera.
    app.Add<Camera>();
    app.Spawn(R"({"Tag": "MainCamera", "Position": [1, 2, 3], "Rotation": [0, 90, 0], "Scale": 3,
                  "Components": {"Camera": {"FieldOfView": 90}}})");
    const Ref<Camera> camera = Camera::Main();

    // The camera looks along +x, so the point lies 10 deep, 5 up and 1 to the right. At 90
    // degrees, half the height covers 10 units at that depth, or 96 pixels a unit: 540 + 96 = 636
    // and 960 + 480 = 1440. The camera's scale of 3 has no effect.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 7, 2}), IsNear({636, 1440, 10}, 0.01f));
    // A point behind the camera is told apart by its negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 2, 3}).z, 0);
    const Ray ray = camera->ScreenPointToRay({636, 1440});
    // Walking the ray by the true distance ends on the point only if its direction has unit
    // length.
    EXPECT_THAT(ray.PointAt(glm::distance(ray.Origin, Vec3(11, 7, 2))), IsNear({11, 7, 2}));
}

class Materials : public testing::Test {
protected:
    Ref<MeshRenderer> SpawnRed() {
        return App
            .Spawn(R"({"Components": {"MeshRenderer": {"Material": {
            "Color": "#ff0000", "Floats": {"_BurnAmount": 0.25},
             "Textures": {"_BumpMap": null}}}}})")
            ->GetComponent<MeshRenderer>();
    }

    support::TestRuntime App;
};

TEST_F(Materials, AnInstanceChangesOnlyItsOwnRenderer) {
    const Ref<MeshRenderer> first = SpawnRed();
    const Ref<MeshRenderer> second = SpawnRed();
    // Two renderers spawned from the same description share one material; without that, the last
    // check would prove nothing.
    ASSERT_EQ(first->SharedMaterial(), second->SharedMaterial());

    const Ref<Material> instance = first->InstanceMaterial();
    Tweens::Tint(*instance, kBlue, 0.1f);
    App.Advance(0.2f);
    // Handing a renderer its own instance back must not turn it into a plain shared material, or
    // the next InstanceMaterial would make another copy.
    first->SetSharedMaterials(first->InstanceMaterials());

    EXPECT_EQ(first->InstanceMaterial(), instance);
    EXPECT_EQ(instance->Color, kBlue);
    EXPECT_EQ(instance->BurnAmount(), 0.25f);
    EXPECT_EQ(second->SharedMaterial()->Color, kRed);
}

TEST_F(Materials, AnInstanceLastsAsLongAsAnyRendererUsesIt) {
    const Ref<MeshRenderer> lender = SpawnRed();
    const Ref<MeshRenderer> borrower = SpawnRed();
    // The handle doesn't keep the material alive, so its truth value shows whether a renderer
    // still uses it.
    const Ref<Material> instance = lender->InstanceMaterial();
    borrower->SetSharedMaterial(instance);

    lender->SetSharedMaterial(nullptr);
    EXPECT_TRUE(instance);
    // Asking the borrower for an instance gives it a copy of its own. That ends the last use of
    // the lender's instance, which then goes away.
    borrower->InstanceMaterial();
    EXPECT_FALSE(instance);
}

TEST_F(Materials, PropertiesAreReachedByName) {
    Material& material = *SpawnRed()->InstanceMaterial();
    EXPECT_EQ(material.GetColor("_Color"), kRed);
    // Known properties answer with a default when nothing set them: 0 for the mode, and a scale of
    // 1 even for a texture that is null. Unknown names throw until a value is set under them.
    EXPECT_EQ(material.GetFloat("_Mode"), 0.0f);
    EXPECT_EQ(material.GetTextureScale("_BumpMap"), Vec2(1));
    EXPECT_FALSE(material.HasProperty("_Shine"));
    EXPECT_THAT([&] { material.GetFloat("_Shine"); },
                ThrowsMessage<ArgumentError>(HasSubstr("_Shine")));

    material.SetFloat("_Shine", 2);
    // Setting the mode by name also moves the material to the transparent queue, and the scale of
    // "_MainTex" is the same value as the TextureScale field.
    material.SetFloat("_Mode", 1);
    material.SetTextureScale("_MainTex", {2, 3});
    EXPECT_EQ(material.GetFloat("_Shine"), 2.0f);
    EXPECT_EQ(material.Queue(), Material::kTransparentQueue);
    EXPECT_EQ(material.TextureScale, Vec2(2, 3));
}

TEST(Trail, ReachesBackForItsTimeAndStartsAfreshWhenReused) {
    support::TestRuntime app;
    const Ref<TrailRenderer> trail = app.Add<TrailRenderer>();
    trail->MinVertexDistance = 4;
    for (int frame = 0; frame < 100; ++frame) {
        trail->GetTransform().Translate(kForward);
        app.Step();
    }
    // The newest point comes first. At one unit a frame, the 30 units from 100 back to 70 are half
    // a second. Nine points with full gaps of 4 would span 32, so the trail is cut at its time
    // limit and not at a whole vertex.
    EXPECT_THAT(trail->Points().front(), IsNear({0, 0, 100}));
    EXPECT_THAT(trail->Points().back(), IsNear({0, 0, 70}));
    EXPECT_EQ(trail->Points().size(), 9U);

    trail->GetSceneObject().SetActive(false);
    trail->GetSceneObject().SetActive(true);
    // Switching the object off drops the old points, so a reused trail draws no line from where it
    // was last.
    EXPECT_EQ(trail->Points().size(), 1U);
}

Bitmap Noise(int width, int height) {
    Bitmap noise(width, height);
    RandomGenerator random;
    // Keeps the low byte of each random number.
    std::ranges::generate(noise.Bytes(), [&] { return static_cast<std::uint8_t>(random.Next()); });
    return noise;
}

std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Bitmap, SurvivesPng) {
    for (const Bitmap& bitmap : {Noise(1, 1), Noise(301, 77), Noise(1, 4000)}) {
        EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);
    }
}

TEST(Bitmap, RefusesDamagedAndEnormousImages) {
    // Noise hardly compresses, so the file is well over 200 bytes long, which the cut and the
    // flipped bit below rely on.
    const std::vector<std::uint8_t> png = Noise(32, 32).EncodePng();
    std::vector<std::uint8_t> wide = png;
    // Byte 17 belongs to the width in the PNG header, so 32 becomes 65536 + 32 = 65568.
    wide[17] = 1;
    // Appended through an iterator: GCC 12 takes an insert of the list for a write out of bounds.
    std::vector<std::uint8_t> endless(png.begin(), png.begin() + 33);
    // Follows the intact header with a chunk that announces 11 bytes and ends after 3.
    std::ranges::copy(std::initializer_list<std::uint8_t>{0, 0, 0, 11, 't', 'R', 'N', 'S', 8, 0, 0},
                      std::back_inserter(endless));
    std::vector<std::uint8_t> garbled = png;
    garbled[200] ^= 1U;
    // Pairs the bytes with a part of the message they must cause. The message must also contain
    // the name given to Decode, so that a log tells which image failed.
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{}, "neither"},
        {{'B', 'M', 0, 0}, "neither"},
        {{png.begin(), png.begin() + 200}, "damaged"},
        {endless, "cut short"},
        {garbled, "damaged"},
        // A JPEG's header on a drawing, and on bytes that only mention one.
        {BytesOf("\xFF\xD8\xFF\xC0\x01\x01\x08\x01\x01\x01\x01"
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)"sv),
         "damaged"},
        {BytesOf("\xFF\xD8\xFF\xC2g" + std::string(23, '\x12') + "<svg" + std::string(10, '\x12') +
                 "_\xEF\xFF\xFE\0 "s),
         "damaged"},
        {wide, "pixels across"},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC0, 0, 17, 8, 0xF0, 0, 0, 1}, "pixels across"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Bitmap::Decode(test.first, "Logo"); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr("Logo"), HasSubstr(test.second))));
    }
}

TEST(Sprite, CoversItsTextureOrNamesTheMissingFile) {
    support::TestRuntime app;
    app.WriteAsset("Red", R"({"Type": "Sprite", "Texture": {"File": "data/red_3x2.jpg"}})");
    app.WriteAsset("Lost", R"({"Type": "Sprite", "Texture": {"File": "data/lost.png"}})");

    // The asset gives no rectangle, so the sprite takes the full 3 by 2 of its texture.
    EXPECT_EQ(Assets::Load<Sprite>("Red")->Rect, (Rect{0, 0, 3, 2}));
    // A missing texture makes the load come back empty with one logged error; it doesn't throw.
    EXPECT_FALSE(Assets::Load<Sprite>("Lost"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("data/lost.png")));
}

}  // namespace
