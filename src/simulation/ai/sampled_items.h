#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/base/generator.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/transform.h"

namespace Korvane::Engine::AI::Extensions {

/// The items of `Source` that lie near the navigation mesh, each with its hit. Nothing is read or
/// sampled before it is asked for, and every walk starts over from the source.
template <std::ranges::view Source>
class SampledItems {
public:
    using Item = std::ranges::range_value_t<Source>;
    using Result = std::pair<Item, engine::NavigationHit>;

    class Iterator {
    public:
        using value_type = Result;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(engine::Generator<Result> walk)
            : walk_(std::move(walk)), at_(walk_.begin()) {}

        Result& operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        void operator++(int) { ++at_; }
        bool operator==(std::default_sentinel_t end) const { return at_ == end; }

    private:
        engine::Generator<Result> walk_;
        typename engine::Generator<Result>::Iterator at_;
    };

    /// With an `origin`, the items nearest to it come first.
    SampledItems(Source source, std::optional<engine::Vec3> origin, float maxDistance, int areaMask)
        : source_(std::move(source)),
          origin_(origin),
          maxDistance_(maxDistance),
          areaMask_(areaMask) {}

    Iterator begin() {
        return Iterator(origin_ ? Sample(NearestFirst(*origin_))
                                : Sample(std::ranges::ref_view(source_)));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    static engine::Vec3 PositionOf(const Item& item) {
        if constexpr (std::same_as<Item, engine::Vec3>) {
            return item;
        } else {
            return item->GetTransform().Position();
        }
    }

    std::vector<Item> NearestFirst(const engine::Vec3& origin) {
        std::vector<Item> items;
        std::ranges::copy(source_, std::back_inserter(items));
        std::ranges::stable_sort(
            items, {}, [&](const Item& item) { return glm::distance(origin, PositionOf(item)); });
        return items;
    }

    template <class Items>
    engine::Generator<Result> Sample(Items items) const {
        for (const Item& item : items) {
            if (const auto hit =
                    engine::Navigation::Sample(PositionOf(item), maxDistance_, areaMask_)) {
                co_yield Result(item, *hit);
            }
        }
    }

    Source source_;
    std::optional<engine::Vec3> origin_;
    float maxDistance_;
    int areaMask_;
};

}  // namespace Korvane::Engine::AI::Extensions
