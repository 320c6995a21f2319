/*
 * Finds a font file, reads its outlines through FreeType and turns each glyph into signed
 * distances in an atlas on first use. `Find` keeps one entry per file name for the launch.
 * `GetGlyph` maps a character to a glyph index, and for a new index `MakeGlyph` loads the contours
 * as straight segments, reserves a place in the last atlas and fills it. Outlines arrive in font
 * units, are worked on in atlas pixels, and leave as ems and shares of the atlas.
 */
#include "engine/ui/font.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/log/log.h"
#include "engine/ui/signed_distance.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr float kPixelsPerEm = 56.0f;
constexpr int kAtlasSide = 1024;
constexpr int kCurveSteps = 4;

struct Fonts {
    std::map<std::string, std::unique_ptr<Font>> ByFile;
};

// A font shipped with the assets wins over an installed one of the same name. The system
// directories are searched in the listed order, and the first match ends the search.
fs::path Locate(const std::string& file) {
    if (const auto shipped = Assets::Locate("Fonts/" + file)) {
        return *shipped;
    }
    std::vector<fs::path> directories = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        directories.push_back(fs::path(home) / ".local/share/fonts");
    }
    for (const fs::path& directory : directories) {
        // With an error code, a directory that is missing gives an empty range instead of an
        // exception, so the search goes on to the next.
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(
                 directory, fs::directory_options::skip_permission_denied, error)) {
            if (entry.path().filename() == file) {
                return entry.path();
            }
        }
    }
    throw IoError(fmt::format(
        "The font \"{}\" is neither installed nor in assets/Fonts: text cannot be shown", file));
}

/// Turns an outline into straight segments, in pixels of the atlas.
class Tracer {
public:
    static std::vector<Segment> Trace(FT_Outline& outline, float scale) {
        using Point = const FT_Vector*;
        // FreeType takes plain function pointers, so the lambdas capture nothing and the tracer
        // travels through the user pointer. Returning 0 tells FreeType to carry on.
        static constexpr FT_Outline_Funcs kSteps = {
            [](Point to, void* self) { return Of(self).MoveTo(to); },
            [](Point to, void* self) { return Of(self).CurveTo({to}); },
            [](Point a, Point to, void* self) {
                return Of(self).CurveTo({a, to});
            },
            [](Point a, Point b, Point to, void* self) {
                return Of(self).CurveTo({a, b, to});
            },
            0,
            0};
        Tracer tracer;
        tracer.scale_ = scale;
        FT_Outline_Decompose(&outline, &kSteps, &tracer);
        return std::move(tracer.segments_);
    }

private:
    static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }

    // Starts a contour and adds no segment. FreeType itself closes each contour with a line back
    // to its start, so the segments form closed loops.
    int MoveTo(const FT_Vector* to) {
        pen_ = Vec2(to->x, to->y) * scale_;
        return 0;
    }

    /// A Bézier curve of any degree, the first being a straight line.
    int CurveTo(std::initializer_list<const FT_Vector*> points) {
        std::vector<Vec2> controls = {pen_};
        for (const FT_Vector* point : points) {
            controls.push_back(Vec2(point->x, point->y) * scale_);
        }
        const int steps = points.size() == 1 ? 1 : kCurveSteps;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            std::vector<Vec2> blend = controls;
            // De Casteljau's method: mix neighbours until one point is left. At t = 0.5, controls
            // 0, 8, 4 become 4, 6 and then 5. Working upwards in place is fine, as each mix reads
            // only values not yet overwritten.
            for (; blend.size() > 1; blend.pop_back()) {
                for (std::size_t i = 1; i < blend.size(); ++i) {
                    blend[i - 1] = glm::mix(blend[i - 1], blend[i], t);
                }
            }
            // The old pen is the segment's start and the new point becomes the pen, so segments
            // join without gaps.
            segments_.push_back({std::exchange(pen_, blend[0]), blend[0]});
        }
        return 0;
    }

    float scale_ = 1.0f;
    Vec2 pen_{0.0f};
    std::vector<Segment> segments_;
};

}  // namespace

class Font::Face {
public:
    struct Shape {
        float Advance = 0.0f;
        std::vector<Segment> Contours;
    };

    explicit Face(const fs::path& path) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Ownership is taken before the face is opened, so the throw below still frees the
        // library.
        library_.reset(library);
        if (FT_New_Face(library, path.c_str(), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
            throw FormatError(fmt::format("\"{}\" is not a scalable font", path.string()));
        }
    }

    unsigned IndexOf(char32_t code) const { return FT_Get_Char_Index(face_, code); }

    // Loads unscaled font units and divides by the em. With 1000 units per em, an advance of 500
    // becomes 0.5, and the outline is scaled by 0.056 pixels per unit. A glyph that fails to load
    // becomes a blank without advance.
    Shape Load(unsigned index) const {
        if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) {
            return {};
        }
        const float em = face_->units_per_EM;
        return {static_cast<float>(face_->glyph->advance.x) / em,
                Tracer::Trace(face_->glyph->outline, kPixelsPerEm / em)};
    }

private:
    /// It owns the face.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;
};

Font* Font::Find(const std::string& file) {
    const auto [entry, isNew] = PerLaunch<Fonts>().ByFile.try_emplace(file);
    std::unique_ptr<Font>& font = entry->second;
    // A failed load leaves a null entry behind, so the same file is neither tried nor reported
    // again in this launch.
    if (isNew) {
        Guarded([&] { font = std::make_unique<Font>(file); });
    }
    return font.get();
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>(Locate(file))) {}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t code) {
    // The key is the glyph index, not the character, so characters that share a glyph share its
    // place in the atlas. References into an unordered map survive later insertions, which keeps
    // the returned glyph valid.
    const auto [entry, isNew] = glyphs_.try_emplace(face_->IndexOf(code));
    if (isNew) {
        entry->second = MakeGlyph(entry->first);
    }
    return entry->second;
}

Glyph Font::MakeGlyph(unsigned index) {
    const Face::Shape shape = face_->Load(index);
    Glyph glyph;
    glyph.Advance = shape.Advance;
    if (shape.Contours.empty()) {
        return glyph;
    }

    // 0.25 em at 56 pixels per em makes a margin of 14 pixels.
    constexpr float kReach = kSpread * kPixelsPerEm;
    Vec2 min(kInfinity);
    Vec2 max(-kInfinity);
    for (const Segment& segment : shape.Contours) {
        // Start points are enough for the bounds, because in a closed contour each segment's end
        // is the start of another.
        min = glm::min(min, segment.From - kReach);
        max = glm::max(max, segment.From + kReach);
    }
    // Capping the size at the atlas side guarantees that `Reserve` can place it in an empty atlas.
    const glm::ivec2 size = glm::min(glm::ceil(max - min), Vec2(kAtlasSide));
    const glm::ivec2 corner = Reserve(size);

    Bitmap& pixels = atlases_.back()->EditPixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float distance = DistanceToArea(min + Vec2(x, y) + 0.5f, shape.Contours);
            // The outline itself maps to 0.5. A point 7 pixels outside gives 0.25, and one 14
            // pixels or more inside gives 1.
            const float value = Clamp01(0.5f - 0.5f * distance / kReach);
            pixels.SetPixel(corner.x + x, corner.y + y, kWhite.WithAlpha(value));
        }
    }

    const auto scaled = [&](const Vec2& origin, float unit) {
        const Vec4 rect = Vec4(origin, size) / unit;
        return Rect{rect.x, rect.y, rect.z, rect.w};
    };
    glyph.Atlas = atlases_.back().get();
    glyph.Area = scaled(min, kPixelsPerEm);
    glyph.Source = scaled(corner, kAtlasSide);
    return glyph;
}

// Fills the atlas in rows from left to right, each row as high as its tallest glyph. At x = 1000 a
// glyph 50 wide would end at 1050, past 1024, so it opens a new row. The height is checked after
// that step, since the new row may no longer fit.
glm::ivec2 Font::Reserve(const glm::ivec2& size) {
    if (cursor_.x + size.x > kAtlasSide) {
        cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    }
    if (atlases_.empty() || cursor_.y + size.y > kAtlasSide) {
        // Earlier atlases stay in the list because finished glyphs point to their textures.
        atlases_.push_back(MakeObject<Texture>());
        atlases_.back()->EditPixels() = Bitmap(kAtlasSide, kAtlasSide, PixelFormat::Alpha);
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace engine
