/*
 * Draws frames off screen and keeps account of what they cost. The screen is made only if every
 * frame is to be drawn or there is a directory for pictures; without it `Show` does nothing.
 * `TakeCosts` hands over the costs and starts an empty account.
 */
#include "viewer.h"

#include <algorithm>
#include <utility>

#include "bots/stopwatch.h"

namespace playtest {

Viewer::Viewer(bool drawsEveryFrame, std::filesystem::path shotDirectory, engine::GizmoPass gizmos)
    : drawsEveryFrame_(drawsEveryFrame), shotDirectory_(std::move(shotDirectory)), gizmos_(gizmos) {
    if (!shotDirectory_.empty()) {
        std::filesystem::create_directories(shotDirectory_);
    }
    if (drawsEveryFrame_ || !shotDirectory_.empty()) {
        screen_.emplace();
    }
}

void Viewer::Show(const std::optional<std::string>& shotName) {
    const bool isSaved = shotName && !shotDirectory_.empty();
    if (!screen_ || (!drawsEveryFrame_ && !isSaved)) {
        return;
    }
    engine::Offscreen& screen = *screen_;
    engine::FrameStats stats;
    // Only the drawing is timed. Reading the pixels and saving them come afterwards, so a picture
    // does not add to the frame's cost.
    costs_.FrameMs.push_back(MillisecondsOf([&] { stats = screen.Draw(gizmos_); }));
    costs_.MostDrawCalls = std::max(costs_.MostDrawCalls, stats.DrawCalls);
    if (isSaved) {
        screen.ReadPixels().SavePng(shotDirectory_ / (*shotName + ".png"));
    }
}

DrawingCosts Viewer::TakeCosts() {
    return std::exchange(costs_, {});
}

}  // namespace playtest
