/*
 * Turns one child description into several by filling named values into its text, either along a
 * line or from a grid of characters. Both expanders reject unknown keys first, then give each copy
 * a document of its own and an offset. Creating objects from the copies is left to the caller.
 */
#include "engine/assets/repetition.h"

#include <fmt/core.h>

#include "engine/reflect/codec.h"

namespace engine {

namespace {

using Arguments = std::vector<std::pair<std::string_view, JsonReader>>;

constexpr int kMostCopies = 10'000;

}  // namespace

std::vector<Repetition> ExpandRepeat(const JsonReader& child, const JsonReader& repeat) {
    repeat.AllowOnly({"Count", "Values", "As", "Step"});
    const auto values = repeat.Find("Values");
    const auto as = repeat.Find("As");
    const auto step = ReadAs<Vec3>(repeat.Member("Step"));
    // A list of values sets the number of copies by its length. Count is read only without one,
    // and only then does the limit of 10,000 apply.
    const std::size_t count =
        values ? values->Size() : repeat.Member("Count").Integer(0, kMostCopies);

    std::vector<Repetition> copies;
    for (std::size_t i = 0; i < count; ++i) {
        Arguments arguments;
        if (values) {
            arguments.emplace_back(as ? std::string_view(as->Text()) : "Value", (*values)[i]);
        }
        // The first copy has no offset; with a step of 2 along one axis the next ones sit at 2, 4
        // and so on.
        copies.push_back(
            {std::make_unique<JsonDocument>(child, arguments), step * static_cast<float>(i)});
    }
    return copies;
}

std::vector<Repetition> ExpandPicture(const JsonReader& child, const JsonReader& picture) {
    picture.AllowOnly({"Rows", "Palette", "Right", "Up"});
    const JsonReader rows = picture.Member("Rows");
    const JsonReader palette = picture.Member("Palette");
    const auto right = ReadAs<Vec3>(picture.Member("Right"));
    const auto up = ReadAs<Vec3>(picture.Member("Up"));
    // Centres the grid on the child's own place: 4 columns give -1.5, -0.5, 0.5 and 1.5.
    const auto fromCentre = [](std::size_t index, std::size_t count) {
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f;
    };

    std::vector<Repetition> copies;
    for (std::size_t y = 0; y < rows.Size(); ++y) {
        // The text lists the top row first while y grows along Up, so rows are taken from the last
        // one.
        const JsonReader row = rows[rows.Size() - 1 - y];
        const std::string_view letters = row.Text();
        if (letters.size() != rows[0].Text().size()) {
            row.FailExpecting("a row as long as the first");
        }
        for (std::size_t x = 0; x < letters.size(); ++x) {
            if (letters[x] == '.') {
                continue;
            }
            const auto value = palette.Find(letters.substr(x, 1));
            if (!value) {
                row.Fail(fmt::format("'{}' is not in the palette", letters[x]));
            }
            JsonDocument index;
            // Counts copies and not cells, so in the row "A.B" the letters get 0 and 1.
            index.Writer().Integer(std::ssize(copies));
            const Arguments arguments = {{"Value", *value}, {"Index", index.Reader()}};
            copies.push_back(
                {std::make_unique<JsonDocument>(child, arguments),
                 right * fromCentre(x, letters.size()) + up * fromCentre(y, rows.Size())});
        }
    }
    return copies;
}

}  // namespace engine
