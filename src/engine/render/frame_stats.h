#pragma once

namespace engine {

/// Which gizmos a frame shows: none, those of objects that are not selected, or all.
enum class GizmoPass { None, Unselected, AllSelected };

/// What drawing a frame took.
struct FrameStats {
    /// Of every pass.
    int DrawCalls = 0;
    /// Those in view, and those drawn for their shadows.
    int Triangles = 0;
    int ShadowTriangles = 0;
};

}  // namespace engine
