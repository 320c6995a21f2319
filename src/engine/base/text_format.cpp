/*
 * Fills the format through fmt and rethrows fmt's own error as a `FormatError` that quotes the
 * format.
 */
#include "engine/base/text_format.h"

#include <fmt/format.h>

#include "engine/base/errors.h"

namespace engine {

std::string FormatComposite(std::string_view format, fmt::format_args arguments) {
    try {
        return fmt::vformat(format, arguments);
    } catch (const fmt::format_error& error) {
        throw FormatError(fmt::format("Cannot fill the format '{}': {}", format, error.what()));
    }
}

}  // namespace engine
