/*
 * Demangles a type's name and rewrites it with dots, falling back on the raw name where demangling
 * fails.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace engine {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string QualifiedName(const std::type_info& type) {
    // The demangler allocates its text with malloc, hence the release with free.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : type.name();
    // This has to come first: once `::` has become a dot, the pattern would no longer match.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

}  // namespace engine
