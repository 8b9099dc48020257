#include "raster/alpha_blend.h"

namespace kelvo::raster {

// Red and blue are blended side by side in one word's two 16-bit halves, which no sum of
// products overflows (255 * 255 < 65536), so two multiplications blend a pixel; machines with
// wider vectors blend twice the pixels at once.
__attribute__((target_clones("avx2", "default"))) void blendRowOver(const Argb* __restrict in,
                                                                    ScreenWord* __restrict out,
                                                                    std::size_t n, Colour back) {
    const ScreenWord backWord = screenWord(back);
    const std::uint32_t backRb = backWord & 0x00FF00FFu, backG = (backWord >> 8) & 0xFFu;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        const std::uint32_t a = p >> 24, rest = 255 - a;
        std::uint32_t rb = (p & 0x00FF00FFu) * a + backRb * rest + 0x00800080u;
        std::uint32_t g = ((p >> 8) & 0xFFu) * a + backG * rest + 0x80u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        g = ((g + (g >> 8)) >> 8) & 0xFFu;
        out[i] = kOpaque | rb | g << 8;
    }
}

}  // namespace kelvo::raster
