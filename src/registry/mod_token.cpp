#include "registry/mod_token.h"

namespace tintora::modToken {

namespace {

// Positions and counts are 16-bit: a separator found past this position, or a
// text of more pieces than this, lies beyond what the cutting can count.
constexpr std::size_t kLargestPosition = 32767;
constexpr std::size_t kMostPieces = 32766;

} // namespace

std::vector<std::string_view> GetListItems(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        // Nothing to cut at: the whole text is the one piece.
        return {text};
    }
    std::vector<std::string_view> pieces;
    std::string_view rest = text;
    while (true) {
        const std::size_t found = rest.find(separator);
        if (found == std::string_view::npos) {
            pieces.push_back(rest);
            return pieces;
        }
        const std::size_t position = found + 1; // counted from 1
        if (position > kLargestPosition || position + separator.size() > kLargestPosition) {
            return {};
        }
        pieces.push_back(rest.substr(0, found));
        rest.remove_prefix(found + separator.size());
        if (pieces.size() >= kMostPieces) {
            return {};
        }
    }
}

std::string GetListItem(std::string_view text, std::int16_t index, std::string_view separator) {
    const std::vector<std::string_view> pieces = GetListItems(text, separator);
    if (index < 1 || static_cast<std::size_t>(index) > pieces.size()) {
        return {};
    }
    return std::string(pieces[static_cast<std::size_t>(index) - 1]);
}

} // namespace tintora::modToken
