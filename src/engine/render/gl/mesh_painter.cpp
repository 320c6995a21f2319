/*
 * Draws instanced meshes in three passes that share one instance buffer and one set of batches:
 * shadow casters into a depth map, outlines, then surfaces. Each pass loads its own items, which
 * replaces the batches of the pass before. `PaintShadowMap` also decides whether surfaces look up
 * shadows, so it has to run before them in a frame. `BeginSurfaces` then loads the meshes, and
 * repeated calls of `PaintBelow` walk on through them, so other things can be drawn between two
 * queues. No other pass may load in between, or the walk would go on in the wrong batches.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/render/screen.h"

namespace engine::gl {

namespace {

constexpr unsigned kShadows = 1U << 0U;
constexpr unsigned kGloss = 1U << 1U;
constexpr unsigned kPattern = 1U << 2U;
constexpr unsigned kRare = 1U << 3U;

// Counted over all instances, and used with a software renderer alone.
constexpr std::size_t kTrianglesPerFlush = 4000;

// The rare bit matches every entry, so it turns on all four switches whatever the other bits are.
// For example, 5 gives SHADOWS and PATTERN, while 8 gives all of them.
std::vector<const char*> SwitchesFor(unsigned features) {
    std::vector<const char*> switches;
    for (const auto& [feature, name] : {std::pair(kShadows, "SHADOWS"),
                                        {kGloss, "GLOSS"},
                                        {kPattern, "PATTERN"},
                                        {kRare, "RARE"}}) {
        if ((features & (feature | kRare)) != 0) {
            switches.push_back(name);
        }
    }
    return switches;
}

// Asks the driver, so the context must be current.
bool IsSoftwareRenderer() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        .starts_with("llvmpipe");
}

// Each vector is a dot product with (x, z, |x|, 1) that advances by 1 for every `Size` along its
// axis. At angle 0 and size 2, U is z / 2 - 0.5, so z = 1 gives 0, a plain stripe, and z = 3 gives
// 1, a coloured one.
void SetPattern(const Program& program, const SurfacePattern& pattern) {
    const float sine = std::sin(glm::radians(pattern.Angle)) / pattern.Size;
    const float cosine = std::cos(glm::radians(pattern.Angle)) / pattern.Size;
    const Color& color = pattern.Color;
    // Without a pattern the alpha is 0, because the rare program runs the pattern code regardless
    // and must then leave the paint unchanged.
    program.Set("uPatternColor",
                Vec4(color.R, color.G, color.B, pattern.Kind == PatternKind::None ? 0 : color.A));
    // Chevrons take |x| in place of x, which mirrors the slanted stripes about x = 0.
    program.Set("uPatternU", pattern.Kind == PatternKind::Chevrons ? Vec4(0, cosine, sine, -0.5f)
                                                                   : Vec4(sine, cosine, 0, -0.5f));
    // A zero V holds the second wave at 1, which leaves plain stripes along U.
    program.Set("uPatternV",
                pattern.Kind == PatternKind::Checker ? Vec4(cosine, -sine, 0, -0.5f) : Vec4(0.0f));
}

}  // namespace

MeshPainter::MeshPainter(Uploads& uploads, FrameStats& stats)
    : uploads_(uploads), stats_(stats), isSoftware_(IsSoftwareRenderer()) {
    // The index in `surfaces_` is the feature set itself: 0 to 7 are the mixes of the three common
    // bits, and 8 is the rare program. `UseMaterialOf` relies on this order.
    for (unsigned features = 0; features <= kRare; ++features) {
        surfaces_.emplace_back(kSurfaceShader, SwitchesFor(features));
    }

    BindTexture(kShadowUnit, shadowMap_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Sunlight::kShadowMapSize,
                   Sunlight::kShadowMapSize);
    // The shader reads the map through a `sampler2DShadow`, whose result is undefined unless
    // comparison is on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

void MeshPainter::PaintShadowMap(const FrameContent& frame) {
    // Without casters the map keeps its old content, so this flag has to stop the surfaces from
    // reading it.
    hasShadows_ = !frame.ShadowCasters.empty();
    if (!hasShadows_) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glViewport(0, 0, Sunlight::kShadowMapSize, Sunlight::kShadowMapSize);
    // Clearing depth obeys the depth mask, which a transparent surface or an overlay leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    shadow_.Use();
    Load(frame.ShadowCasters);
    for (const MeshBatches::Batch& batch : batches_.Batches()) {
        stats_.ShadowTriangles += Draw(batch);
    }
}

void MeshPainter::PaintOutlines(const FrameContent& frame) {
    outline_.Use();
    outline_.Set("uHalfScreen", Vec4(Screen::kSize * 0.5f, 0, 0));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Culling the front leaves the far side of each mesh, which the shader pushes outwards so that
    // it shows as a border. Back culling is restored below for the passes that only enable
    // culling.
    glCullFace(GL_FRONT);
    Load(frame.Outlines);
    for (const MeshBatches::Batch& batch : batches_.Batches()) {
        stats_.Triangles += Draw(batch);
    }
    glCullFace(GL_BACK);
}

void MeshPainter::BeginSurfaces(const FrameContent& frame) {
    Load(frame.Meshes);
    nextBatch_ = 0;
    unflushedTriangles_ = 0;
    hasLamps_ = !frame.Lights.empty();
}

void MeshPainter::PaintBelow(std::int64_t queue) {
    const std::vector<MeshBatches::Batch>& batches = batches_.Batches();
    // Stops at the first batch that is not below `queue`, so batches must come in ascending order.
    // With queues 1, 3 and 5, a call with 4 paints two of them and a later call with 6 resumes at
    // the third.
    for (; nextBatch_ < batches.size() && batches[nextBatch_].Sample->Queue < queue; ++nextBatch_) {
        const MeshBatches::Batch& batch = batches[nextBatch_];
        PipelineAheadOf(batch);
        UseMaterialOf(batch);
        stats_.Triangles += Draw(batch);
    }
}

void MeshPainter::Load(const std::vector<MeshItem>& items) {
    batches_.Build(items);
    Fill(GL_ARRAY_BUFFER, instances_, batches_.Instances());
}

void MeshPainter::PipelineAheadOf(const MeshBatches::Batch& batch) {
    // The coming batch is counted before it is drawn: 3000 waiting triangles and 1500 new ones
    // exceed 4000, so the 3000 are flushed and the count restarts at 0.
    unflushedTriangles_ += batch.Count * batch.Sample->Mesh->Triangles().size() / 3;
    if (isSoftware_ && unflushedTriangles_ > kTrianglesPerFlush) {
        glFlush();
        unflushedTriangles_ = 0;
    }
}

void MeshPainter::UseMaterialOf(const MeshBatches::Batch& batch) {
    const Material& material = *batch.Sample->Material;
    // All of this state is set again for each batch, since overlays painted between two calls of
    // `PaintBelow` turn off culling and depth writes and blend differently.
    glEnable(GL_CULL_FACE);
    Switch(GL_BLEND, material.IsTransparent);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!material.IsTransparent);

    const bool isShaded = hasShadows_ && material.ReceivesShadows;
    // Any lamp in the frame makes every surface rare.
    const bool isRare = material.Texture || batch.HasBurn || hasLamps_;
    const unsigned features = (isShaded ? kShadows : 0U) | (batch.HasGloss ? kGloss : 0U) |
                              (material.Pattern.Kind != PatternKind::None ? kPattern : 0U);
    const Program& program = surfaces_[isRare ? kRare : features];
    program.Use();
    if (isRare || (features & kPattern) != 0) {
        SetPattern(program, material.Pattern);
    }
    if (isRare) {
        // The rare program has the shadow code compiled in, so a surface without shadows passes 1
        // here to count as fully sunlit.
        program.Set("uRare", Vec4(material.TextureScale, isShaded ? 0.0f : 1.0f, 0.0f));
        uploads_.Bind(kPictureUnit, material.Texture.Get(), GL_REPEAT);
    }
}

int MeshPainter::Draw(const MeshBatches::Batch& batch) {
    const Mesh& mesh = *batch.Sample->Mesh;
    uploads_.Bind(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    constexpr std::size_t kRows = offsetof(MeshInstance, Rows);
    // The three rows fill locations 5 to 7, which the shaders read as one `mat3x4`. OpenGL ES 3.0
    // has no first instance in its draw calls, so `batch.First` moves the attribute pointers
    // instead.
    SetAttributes({{5, 4, kRows},
                   {6, 4, kRows + sizeof(Vec4)},
                   {7, 4, kRows + 2 * sizeof(Vec4)},
                   {8, 4, offsetof(MeshInstance, Color), GL_UNSIGNED_BYTE},
                   {9, 3, offsetof(MeshInstance, Finish)}},
                  sizeof(MeshInstance), 1, batch.First);
    // Mirroring reverses the winding of triangles, and culling would otherwise remove the wrong
    // side.
    glFrontFace(batch.Sample->IsMirrored() ? GL_CCW : GL_CW);

    const auto indices = static_cast<GLsizei>(mesh.Triangles().size());
    const auto count = static_cast<GLsizei>(batch.Count);
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.DrawCalls;
    return indices / 3 * count;
}

}  // namespace engine::gl
