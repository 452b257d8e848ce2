#pragma once
// Inlining hints for the hot loops of code generation (a drawing's millions
// of lines).

// For the few small functions that must be inlined even where the compiler
// would not choose to.

#if defined(_MSC_VER)
#define VORDEX_ALWAYS_INLINE __forceinline
#else
#define VORDEX_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

// For rare paths kept out of a hot function, so that it needs fewer registers.
#if defined(_MSC_VER)
#define VORDEX_NOINLINE __declspec(noinline)
#else
#define VORDEX_NOINLINE __attribute__((noinline))
#endif
