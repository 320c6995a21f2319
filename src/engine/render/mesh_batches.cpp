/*
 * Groups mesh items into batches and lays their instances out so that each batch is one unbroken
 * run. Build sorts the items, assigns each to a batch while counting, turns the counts into
 * offsets, and then copies the instances into place.
 */
#include "engine/render/mesh_batches.h"

#include <tuple>

namespace engine {

namespace {

bool LookAlike(const Material* a, const Material* b) {
    return a == b || (a->IsTransparent == b->IsTransparent &&
                      a->ReceivesShadows == b->ReceivesShadows && a->Texture == b->Texture &&
                      a->TextureScale == b->TextureScale && a->Pattern == b->Pattern);
}

bool CanShareDraw(const MeshItem& a, const MeshItem& b) {
    return a.Mesh == b.Mesh && a.Queue == b.Queue && LookAlike(a.Material, b.Material) &&
           a.IsMirrored() == b.IsMirrored();
}

}  // namespace

void MeshBatches::Build(const std::vector<MeshItem>& items) {
    entries_.clear();
    for (const MeshItem& item : items) {
        entries_.push_back(
            {item.Queue, item.Material && item.Material->IsTransparent, item.Order, &item});
    }
    // Within a queue, opaque items come before transparent ones, as false sorts before true.
    // Stability keeps equal items in the order they were given.
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
        return std::tuple(entry.Queue, entry.IsTransparent, entry.Order);
    });

    batches_.clear();
    for (Entry& entry : entries_) {
        entry.Batch = BatchFor(entry);
        Batch& batch = batches_[entry.Batch];
        ++batch.Count;
        batch.HasGloss |= entry.Item->Instance.Finish.x > 0.0f;
        batch.HasBurn |= entry.Item->Instance.Finish.z > 0.0f;
    }

    // Counts of 3, 2 and 4 give First values of 0, 3 and 5. Count restarts at zero to serve as the
    // write position below, and ends at its old value.
    std::size_t total = 0;
    for (Batch& batch : batches_) {
        batch.First = total;
        total += std::exchange(batch.Count, 0);
    }
    instances_.resize(total);
    for (const Entry& entry : entries_) {
        Batch& batch = batches_[entry.Batch];
        instances_[batch.First + batch.Count++] = entry.Item->Instance;
    }
}

// An opaque item may join any earlier matching batch, a transparent one only the latest. Meshes A,
// B, A thus make two batches when opaque and three when transparent.
std::size_t MeshBatches::BatchFor(const Entry& entry) {
    for (std::size_t i = batches_.size(); i-- > 0;) {
        if (CanShareDraw(*batches_[i].Sample, *entry.Item)) {
            return i;
        }
        // What is transparent must not be drawn ahead of its turn.
        if (entry.IsTransparent) {
            break;
        }
    }
    batches_.push_back({entry.Item});
    return batches_.size() - 1;
}

}  // namespace engine
