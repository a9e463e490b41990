// Cutting sub-key lists and other texts into pieces: GetListItem against a
// reference split with the standard library's Boyer-Moore-Horspool searcher.
// The first two bytes of an input give the index, the third the separator's
// length (0 to 3), then come the separator and the text.

#include "fuzz_check.h"
#include "registry/mod_token.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> referencePieces(std::string_view text, std::string_view separator) {
    const std::boyer_moore_horspool_searcher searcher(separator.begin(), separator.end());
    std::vector<std::string> pieces;
    auto from = text.begin();
    while (true) {
        const auto [at, after] = searcher(from, text.end());
        if (at == text.end()) {
            pieces.emplace_back(from, text.end());
            return pieces;
        }
        pieces.emplace_back(from, at);
        from = after;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    std::int16_t index = 0;
    std::memcpy(&index, data, sizeof index);
    const std::size_t separatorLength = std::min<std::size_t>(data[2] % 4, size - 3);
    const std::string_view separator(reinterpret_cast<const char*>(data + 3), separatorLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 3 + separatorLength),
                                size - 3 - separatorLength);

    const std::string piece = tintora::modToken::GetListItem(text, index, separator);
    FUZZ_CHECK(piece.size() <= text.size(), "a piece longer than its text");
    FUZZ_CHECK(text.find(piece) != std::string_view::npos, "a piece that is not in its text");
    // The 16-bit counting limits lie far beyond what is checked here.
    if (separator.empty() || text.size() >= 32000)
        return 0;

    const std::vector<std::string> pieces = referencePieces(text, separator);
    const std::string expected = index >= 1 && static_cast<std::size_t>(index) <= pieces.size()
                                     ? pieces[static_cast<std::size_t>(index) - 1]
                                     : std::string();
    FUZZ_CHECK(piece == expected, "piece %d of %zu: got %zu bytes, reference %zu bytes", index,
               pieces.size(), piece.size(), expected.size());
    return 0;
}
