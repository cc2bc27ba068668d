// The one hash of the program: 64-bit FNV-1a, by byte or by word. Its values
// are stored (the files' check sums, the journal's digest of a deal) or
// decide play (the seeds of the advice) and pinned by tests (the golden
// signature): an offset, a prime or an order of feeding changed changes
// them all.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarvel {

// FNV-1a's offset basis: the files and the journal.
inline constexpr std::uint64_t EMPREINTE_FNV = 14695981039346656037ull;
// A digit short of it: the seeds of the advice and the golden signature
// were made from this one, and keep it.
inline constexpr std::uint64_t EMPREINTE_COURTE = 1469598103934665603ull;
inline constexpr std::uint64_t PREMIER_FNV = 1099511628211ull;

struct TEmpreinte {
    std::uint64_t h = EMPREINTE_FNV;

    void Octet(unsigned char o) {
        h ^= o;
        h *= PREMIER_FNV;
    }
    void Texte(std::string_view s) {
        for (char c : s) Octet(static_cast<unsigned char>(c));
    }
    // The eight bytes of v, the lowest first.
    void Entier(std::int64_t v) {
        for (int i = 0; i < 8; ++i) Octet(static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i)));
    }
    // v whole in one step, as the seeds take it.
    void Mot(std::uint64_t v) { h = (h ^ v) * PREMIER_FNV; }
    // The two halves folded into a 32-bit seed.
    std::uint32_t Graine() const { return static_cast<std::uint32_t>(h ^ (h >> 32)); }
};

}  // namespace quarvel
