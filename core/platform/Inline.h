#pragma once
// For the few small functions of the hot loops (a drawing's millions of
// lines) that must be inlined even where the compiler would not choose to.

#if defined(_MSC_VER)
#define VORDEX_ALWAYS_INLINE __forceinline
#else
#define VORDEX_ALWAYS_INLINE inline __attribute__((always_inline))
#endif
