#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster/colour.h"

namespace kelvo::raster {

// Row loops written in blocks of a fixed length over unaliased pointers: the shape that
// the compiler turns into vector instructions at the project's optimisation level.
inline constexpr std::size_t kRowBlock = 16;

// `fixed` holds the bits the destination's words keep set beyond the colour's 24.
template <class Op>
void combineColours(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, std::size_t n,
                    std::uint32_t fixed) {
    std::size_t i = 0;
    for (; i + kRowBlock <= n; i += kRowBlock)
        for (std::size_t k = i; k < i + kRowBlock; ++k)
            d[k] = (Op::apply(d[k], s[k]) & kWhite) | fixed;
    for (; i < n; ++i) d[i] = (Op::apply(d[i], s[i]) & kWhite) | fixed;
}

template <class Op>
void combineBits(std::uint8_t* __restrict d, const std::uint8_t* __restrict s, std::size_t n) {
    std::size_t i = 0;
    for (; i + kRowBlock <= n; i += kRowBlock)
        for (std::size_t k = i; k < i + kRowBlock; ++k)
            d[k] = std::uint8_t(Op::apply(d[k], s[k]) & 1u);
    for (; i < n; ++i) d[i] = std::uint8_t(Op::apply(d[i], s[i]) & 1u);
}

// Copies a block of the colour, which the compiler does with vector moves.
inline void fillColours(Colour* d, std::size_t n, Colour c) {
    Colour block[kRowBlock];
    for (Colour& b : block) b = c;
    std::size_t i = 0;
    for (; i + kRowBlock <= n; i += kRowBlock) std::memcpy(d + i, block, sizeof block);
    for (; i < n; ++i) d[i] = c;
}

}  // namespace kelvo::raster
