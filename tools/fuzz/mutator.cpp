/*
 * Turns valid texts into nearly valid ones. The constructor splits the seeds into words and adds
 * them to the tokens; Next copies a seed or a kept input and damages it one or more times through
 * Mutate. The caller hands back inputs that were taken through Keep, which makes them starting
 * points for later ones. All choices draw on the one seeded generator, so the same seed, lists and
 * calls to Keep in the same order give the same inputs.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace fuzz {

namespace {

constexpr std::size_t kLongestInput = 64 * std::size_t{1024};
constexpr std::size_t kMostKept = 256;
constexpr std::string_view kDigits = "0123456789";

const std::vector<std::string> kAwkwardNumbers = {
    "0",     "-1",      "1",          "2",          "0.5",         "255",
    "1000",  "65536",   "2147483647", "2147483648", "-2147483648", "9223372036854775808",
    "1e-40", "-3.4e38", "3.4e38",     "1e39",       "1e999",
};

// The cast is needed because isalnum is undefined for negative values, which bytes above 127 can
// be as a char.
bool IsInWord(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
           std::string_view("-._#$/").find(letter) != std::string_view::npos;
}

/// The start and the length of the first name or number that ends after `place`.
std::pair<std::size_t, std::size_t> WordAt(std::string_view text, std::size_t place) {
    // Searches forward for a word and then back to its start: in "ab 12", place 1 gives 0 and 2,
    // the whole of "ab". With no word ahead the result is an empty one at the end, or the last
    // word if the text ends with it.
    auto first = std::find_if(text.begin() + place, text.end(), IsInWord);
    const auto last = std::find_if_not(first, text.end(), IsInWord);
    while (first != text.begin() && IsInWord(*(first - 1))) {
        --first;
    }
    return {first - text.begin(), last - first};
}

}  // namespace

Mutator::Mutator(std::vector<std::string> seeds, std::vector<std::string> tokens,
                 std::uint64_t seed)
    : seeds_(std::move(seeds)), tokens_(std::move(tokens)), random_(seed) {
    for (const std::string& text : seeds_) {
        // Each round starts just behind a word, so place moves on until the end. A text that ends
        // in punctuation adds an empty token, with which Mutate can delete a word.
        for (std::size_t place = 0; place < text.size();) {
            const auto [start, length] = WordAt(text, place);
            tokens_.push_back(text.substr(start, length));
            place = start + length;
        }
    }
    // Sorted for unique, which drops only neighbours that are equal; a frequent word is then no
    // likelier than a rare one.
    std::ranges::sort(tokens_);
    tokens_.erase(std::unique(tokens_.begin(), tokens_.end()), tokens_.end());
}

std::string Mutator::Next() {
    // Until something is kept only seeds are used, then each list half of the time.
    std::string input = OneOf(kept_.empty() || Below(2) == 0 ? seeds_ : kept_);
    // One change is certain and each further one has an even chance, so two are made on average.
    // The cut follows each change, because repetition can add up to 1024 times 16 bytes.
    do {
        Mutate(input);
        input.resize(std::min(input.size(), kLongestInput));
    } while (Below(2) == 0);
    return input;
}

void Mutator::Keep(std::string input) {
    if (kept_.size() < kMostKept) {
        kept_.push_back(std::move(input));
    } else {
        // When full, a random older input makes room, so kept_ stays at 256.
        kept_[Below(kMostKept)] = std::move(input);
    }
}

void Mutator::Mutate(std::string& input) {
    // May equal the size, so that changes can also append at the end.
    const std::size_t place = Below(input.size() + 1);
    const std::size_t length = 1 + Below(16);
    const auto [wordStart, wordLength] = WordAt(input, place);
    // Without a digit ahead, find_first_of gives npos, which min turns into the end of the input.
    const std::size_t digit = std::min(input.find_first_of(kDigits, place), input.size());
    // Several labels for one change make it likelier: words and whole numbers get 3 chances in 13
    // each, digits within a word 2, and the others 1.
    switch (Below(13)) {
        case 0:
            input.replace(place, 1, 1, static_cast<char>(Below(256)));
            break;
        case 1:
            input.erase(place, Below(8) == 0 ? std::string::npos : length);
            break;
        case 2:
            input.insert(place, OneOf(tokens_));
            break;
        case 3: {
            const std::string& other = OneOf(seeds_);
            input.insert(place, other.substr(Below(other.size() + 1), 4 * length));
            break;
        }
        case 4: {
            // Many copies of a piece make what is long, and what is deeply nested.
            const std::string piece = input.substr(place, length);
            for (std::size_t copies = std::size_t{1} << Below(11); copies > 0; --copies) {
                input.insert(place, piece);
            }
            break;
        }
        case 5:
        case 6:
        case 7:
            input.replace(wordStart, wordLength, OneOf(tokens_));
            break;
        case 8:
        case 9:
            // One of the numbers within a word, such as a version or a date.
            input.replace(digit, input.find_first_not_of(kDigits, digit) - digit,
                          OneOf(kAwkwardNumbers));
            break;
        default: {
            // Another number leaves the syntax whole, and so reaches what lies behind the parser.
            const auto [start, size] = WordAt(input, digit);
            input.replace(start, size, OneOf(kAwkwardNumbers));
        }
    }
}

// Gives 0 to limit - 1. The limit must not be zero, so OneOf needs a list that is not empty.
std::size_t Mutator::Below(std::size_t limit) {
    return random_.Next() % limit;
}

const std::string& Mutator::OneOf(const std::vector<std::string>& choices) {
    return choices[Below(choices.size())];
}

}  // namespace fuzz
