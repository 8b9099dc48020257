#pragma once

#include "raster/blit.h"

namespace kelvo::raster {

// The raster operations as types, so that each combining loop is compiled for one of them.
// Callers keep the bits they need (24 for colours, 1 for one-bit pixels).
struct CopyOp {
    template <class T>
    static unsigned apply(T, T s) {
        return s;
    }
};
struct AndOp {
    template <class T>
    static unsigned apply(T d, T s) {
        return unsigned(d) & unsigned(s);
    }
};
struct OrOp {
    template <class T>
    static unsigned apply(T d, T s) {
        return unsigned(d) | unsigned(s);
    }
};
struct DstInvertOp {
    template <class T>
    static unsigned apply(T d, T) {
        return ~unsigned(d);
    }
};
struct MergePaintOp {
    template <class T>
    static unsigned apply(T d, T s) {
        return ~unsigned(s) | unsigned(d);
    }
};

template <class F>
void withRop(Rop rop, F&& f) {
    switch (rop) {
        case Rop::Copy:
            return f(CopyOp{});
        case Rop::And:
            return f(AndOp{});
        case Rop::Or:
            return f(OrOp{});
        case Rop::DstInvert:
            return f(DstInvertOp{});
        case Rop::MergePaint:
            return f(MergePaintOp{});
    }
}

}  // namespace kelvo::raster
