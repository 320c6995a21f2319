#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace Korvane::Engine::Web::API::Store::Model {

/// A version of two to four numbers, such as 1.4.2. A missing number is below any that is present,
/// so 1.4 comes before 1.4.0.
class AppVersion {
public:
    /// Throws `FormatError`.
    static AppVersion Parse(std::string_view text);

    /// That of the running application. Throws `FormatError`.
    static AppVersion Running();

    std::string ToString() const;

    std::strong_ordering operator<=>(const AppVersion&) const = default;

private:
    static constexpr int kMissing = -1;

    AppVersion() = default;

    std::array<int, 4> numbers_ = {kMissing, kMissing, kMissing, kMissing};
};

}  // namespace Korvane::Engine::Web::API::Store::Model
