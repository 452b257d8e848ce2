#pragma once
// The inlining hint for the hot loops of code generation (a drawing's
// millions of lines): for the few small functions that must be inlined even
// where the compiler would not choose to, each with the figure that keeps it
// (bench/README.md).

#if defined(_MSC_VER)
#define VORDEX_ALWAYS_INLINE __forceinline
#else
#define VORDEX_ALWAYS_INLINE inline __attribute__((always_inline))
#endif
