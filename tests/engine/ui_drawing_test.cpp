/*
 * Checks text parsing and layout as data, and the drawn UI by its pixels. The drawing tests build
 * a scene from JSON, render it into an offscreen target and read colours at chosen points. Those
 * points are offsets in logical units from the middle of a screen 1080 wide and 1920 high, which
 * is drawn at half size, so they are halved before a pixel is read. The layout tests turn a layout
 * back into a string to show which letters appear and where lines break.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/offscreen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "support/pointer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The characters that show, with a bar wherever the baseline drops.
std::string Shown(const TextLayout& layout) {
    std::string shown;
    // Starting at minus infinity keeps the first letter from getting a bar. The exchange hands
    // back the previous baseline and stores the current one in the same step.
    for (float y = -kInfinity; const TextLayout::Letter& letter : layout.Letters()) {
        shown += letter.Pen.y < std::exchange(y, letter.Pen.y) ? "|" : "";
        // One question mark stands for one decoded character beyond ASCII, not for one byte.
        shown += letter.Character.Code < 128 ? static_cast<char>(letter.Character.Code) : '?';
    }
    return shown;
}

TEST(RichText, WhatIsMalformedShowsAsItIsWritten) {
    support::TestRuntime runtime;
    // Tags that overlap or stay open are accepted and vanish. A tag that is unknown, unterminated
    // or has a bad value stays visible, and so does a closing tag with nothing to close: the
    // refused colour leaves its closing tag behind too. The stray byte and the two-byte letter
    // after it make one character each. The huge numbers in the last case fit into a float and are
    // refused all the same.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</b>c</i>", "abc"},
        {"<pos=10>a</pos><color=\"red\">b", "ab"},
        {"1 < 2 <b>x", "1 < 2 x"},
        {"a</b><b", "a</b><b"},
        {"<>a<bold>", "<>a<bold>"},
        {"<color=#12>a</color>", "<color=#12>a</color>"},
        {"<size=nan><size=><pos><b=1>", "<size=nan><size=><pos><b=1>"},
        {"a\xff\xc3\xa9", "a??"},
        {"<size=3.4e38%>a<pos=3.4e38>b<size=-1e38>", "<size=3.4e38%>a<pos=3.4e38>b<size=-1e38>"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Shown(TextLayout(text, {}, {})), shown) << text;
    }
}

TEST(RichText, TagsNestAndOverlap) {
    const auto text = ParseRichText(
        "<size=10>a<size=+5>b</size>c</size><size=-5>d<size=50%>e</size></size>"
        "<color=#FF0000><b>f</color>g</b><sup>h</sup><sub>i</sub><pos=25%>jk",
        40, 200);
    ASSERT_EQ(text.size(), 11U);
    // With a base size of 40, +5 gives 45 and 50% gives 20: signed and relative sizes count from
    // the base and not from the tag around them. Closing a tag brings back the size outside it, so
    // 'c' is 10 again.
    for (int i = 0; const float size : {10, 45, 10, 35, 20, 40}) {
        EXPECT_EQ(text[i++].Size, size);
    }
    // The colour closes while bold is still open, so 'f' has both and 'g' is bold only.
    EXPECT_TRUE(text[5].IsBold && text[5].Color == kRed);
    EXPECT_TRUE(text[6].IsBold && !text[6].Color);
    EXPECT_TRUE(text[7].Rise > 0 && text[8].Rise < 0 && text[8].Size < 40);
    // 25% of the width of 200 is 50. The position belongs to the next letter alone, and 'k' simply
    // follows it.
    EXPECT_TRUE(text[9].Position == 50.0f && !text[10].Position);
}

TEST(TextLayout, WrapsAlignsAndShrinks) {
    support::TestRuntime runtime;
    const Rect box{0, 0, 200, 60};
    // Reads the last letter, so the layout must not be empty.
    const auto rightEdge = [](const TextLayout& layout) {
        return layout.Letters().back().Pen.x + layout.Letters().back().Advance;
    };
    TextStyle style;
    style.Alignment = Alignment::Right;
    // Without wrapping only the newline breaks the line, and it is kept as a letter at the end of
    // the line it closes.
    EXPECT_EQ(Shown(TextLayout("one two three\nx", style, box)), "one two three\n|x");
    EXPECT_NEAR(rightEdge(TextLayout("one", style, box)), 200.0f, 0.01f);

    style.Wrap = true;
    // The space at the break stays on the first line.
    EXPECT_EQ(Shown(TextLayout("one two three", style, box)), "one two |three");
    // A single word that is wider than the box is broken between letters, as there is no space to
    // break at.
    EXPECT_EQ(Shown(TextLayout("mmmmmm", style, box)), "mmmm|mm");

    style.ShrinkToFit = true;
    // Aligned to the right, the edge would be at 200 whatever the size, and the check below would
    // prove nothing.
    style.Alignment = Alignment::Left;
    const TextLayout shrunk("mmmmmm", style, box);
    EXPECT_EQ(Shown(shrunk), "mmmmmm");
    // The upper bound shows that the word fits, the lower one that it was not shrunk much more
    // than needed.
    EXPECT_THAT(rightEdge(shrunk), testing::AllOf(testing::Gt(180), testing::Le(200)));
}

class UiDrawing : public testing::Test {
protected:
    // The argument is pasted into a JSON object, so it has to be a list of "Name": {...} pairs.
    // The canvas is painted black to give a known colour wherever the child leaves it uncovered.
    Ref<SceneObject> SpawnOnScreen(const std::string& components) {
        return Runtime.Spawn(
            R"({"Components": {"RectTransform": {}, "Canvas": {}, "CanvasGroup": {},
            "Image": {"Color": "#000000"}}, "Children": [{"Components": {)" +
            components + "}}]}");
    }

    /// The colours at these offsets from the middle of the screen.
    std::vector<std::string> ColorsAt(std::initializer_list<glm::ivec2> offsets) {
        // Each call draws again, so changes made since the last one are seen.
        Display.Draw();
        const Bitmap frame = Display.ReadPixels();
        std::vector<std::string> colors;
        for (const glm::ivec2& offset : offsets) {
            colors.push_back(frame.Pixel(270 + offset.x / 2, 480 + offset.y / 2).ToHtmlRgb());
        }
        return colors;
    }

    support::TestRuntime Runtime;
    Offscreen Display{540, 960};
};

TEST_F(UiDrawing, APanelIsRoundedFilledPressedAndFaded) {
    const auto canvas = SpawnOnScreen(R"("RectTransform": {"Size": 400}, "Button": {},
        "Image": {"Color": "#c80000", "CornerRadius": 100, "FillAmount": 0.75})");
    // The panel reaches 200 from the middle. The point (-190, 190) lies about 127 from the centre
    // of its corner circle, outside the radius of 100, and so shows the canvas. A fill of 0.75
    // covers 300 of 400 units, from -200 to 100, which puts the edge between 90 and 110.
    EXPECT_THAT(ColorsAt({{-190, 0}, {-190, 190}, {90, 0}, {110, 0}}),
                ElementsAre("C80000", "000000", "C80000", "000000"));

    support::Pointer(Runtime).Press();
    // Pressing darkens the red from 200 to 170, or 0.85 of it.
    EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre("AA0000"));

    const auto panel = canvas->GetComponentInChildren<Button>();
    panel->GetSceneObject().AddComponent<CanvasGroup>()->Alpha = 0.2f;
    // The press is still held, so the group fades the darker red: 0.2 * 170 = 34, which is 22 in
    // hexadecimal, over black.
    EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre("220000"));
}

TEST(UiClipping, AScrollListClipsItsItemsInAWindowOfAnyShape) {
    support::TestRuntime runtime;
    runtime.Spawn(R"({"Components": {"RectTransform": {}, "Canvas": {}}, "Children": [{
        "Components": {"RectTransform": {"Size": 400}, "ScrollSnap": {}}, "Children": [{
            "Components": {"RectTransform": {"Size": 1000}, "Image": {"Color": "#c80000"}}}]}]})");
    // Letterboxed across and along, and not at all.
    for (const glm::ivec2& size :
         {glm::ivec2(740, 960), glm::ivec2(540, 1160), glm::ivec2(540, 960)}) {
        Offscreen display(size.x, size.y);
        display.Draw();
        const Bitmap frame = display.ReadPixels();
        // The screen is drawn at half its logical size.
        const auto at = [&](int x, int y) {
            return frame.Pixel(size.x / 2 + x / 2, size.y / 2 + y / 2).ToHtmlRgb();
        };
        // The list ends 200 from the middle and its item at 500. Points at 180 must show the item,
        // and points at 220 would show it too if it were not clipped.
        EXPECT_EQ(at(180, 180), "C80000") << size.x << " by " << size.y;
        EXPECT_EQ(at(-180, -180), "C80000") << size.x << " by " << size.y;
        EXPECT_NE(at(220, 0), "C80000") << size.x << " by " << size.y;
        EXPECT_NE(at(-220, 0), "C80000") << size.x << " by " << size.y;
        EXPECT_NE(at(0, 220), "C80000") << size.x << " by " << size.y;
        EXPECT_NE(at(0, -220), "C80000") << size.x << " by " << size.y;
    }
}

TEST_F(UiDrawing, TextHasItsOutlineAndFollowsChanges) {
    const auto canvas = SpawnOnScreen(R"("Text": {"Text": "l", "FontSize": 600,
        "OutlineWidth": 0.1, "OutlineColor": "#0000ff"})");
    // The letter is one upright stem, so going sideways from the middle crosses its face, then the
    // outline, then the background.
    EXPECT_THAT(ColorsAt({{0, 0}, {70, 0}, {120, 0}}), ElementsAre("FFFFFF", "0000FF", "000000"));

    canvas->GetComponentInChildren<Text>()->SetText("<color=#00ff00>l</color>");
    // The colour tag changes the face and leaves the outline as it was. The new text shows on the
    // next draw without any further call.
    EXPECT_THAT(ColorsAt({{0, 0}, {70, 0}}), ElementsAre("00FF00", "0000FF"));
}

TEST_F(UiDrawing, ASpriteIsPaintedFromItsShapesAndShowsInText) {
    Runtime.WriteAsset("Sprites/Ring", R"({"Type": "VectorSprite", "Size": 100, "Shapes": [
        {"Circle": 30, "Color": "#ff0000", "Outline": 10, "OutlineColor": "#0000ff"},
        {"Box": 20, "Erase": true},
        {"Polygon": [[0, 0], [9, -6], [9, 6]], "At": [0, 40], "Turn": 90, "Copies": 2}]})");
    SpawnOnScreen(R"("Text": {"Text": "<sprite name=Ring>", "FontSize": 950})");
    // At this font size the sprite's 100 units measure 9.5 each. That puts 200 at about 21 units,
    // inside the circle of 30, 350 at 37, in the outline that runs on to 40, and 460 at 48, past
    // it. Up and down, 48 falls into the two turned triangles, which are white because they name
    // no colour. The middle has been erased.
    EXPECT_THAT(ColorsAt({{0, 0}, {200, 0}, {350, 0}, {460, 0}, {0, 460}, {0, -460}}),
                ElementsAre("000000", "FF0000", "0000FF", "000000", "FFFFFF", "FFFFFF"));
}

TEST_F(UiDrawing, TheNearerLabelInTheWorldCoversTheFarther) {
    const auto scene = Runtime.Spawn(R"({"Children": [
        {"Tag": "MainCamera", "Components": {"Camera": {}}},
        {"Name": "Red", "Position": [0, 0, 5],
         "Components": {"Text": {"Text": "l", "FontSize": 2, "Color": "#ff0000"}}},
        {"Position": [0, 0, 6], "Components": {"Canvas": {"Space": "World"},
         "RectTransform": {"Size": 2}, "Image": {"Color": "#00ff00"}}}]})");
    // Red is listed first, so drawing in scene order would put green on top. Beside the stem the
    // green panel shows through.
    EXPECT_THAT(ColorsAt({{0, 0}, {150, 0}}), ElementsAre("FF0000", "00FF00"));

    // Moved from 5 to 7, the label is now behind the panel at 6.
    scene->GetTransform().Find("Red")->SetPosition({0, 0, 7});
    EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre("00FF00"));
}

TEST_F(UiDrawing, WhatIsMissingOrBadIsOneErrorThatNamesIt) {
    SpawnOnScreen(R"("Text": {"Text": "a", "Font": "Nowhere.ttf"},
                     "Text#2": {"Text": "<sprite name=Nothing>"})");
    Display.Draw();
    // The second draw must not report the same missing font and sprite again.
    Display.Draw();
    // A line needs more than one point. The error gives the path to the bad field, and the load
    // yields nothing.
    Runtime.WriteAsset("Bad", R"({"Type": "VectorSprite", "Shapes": [{"Line": [[0, 0]]}]})");
    EXPECT_FALSE(Assets::Load<Sprite>("Bad"));
    EXPECT_THAT(Runtime.TakeErrors(), ElementsAre(HasSubstr("Nowhere.ttf"), HasSubstr("Nothing"),
                                                  HasSubstr("Shapes[0].Line")));
}

}  // namespace
}  // namespace engine
