# fuzz_calc: arbitrary texts through the line calculator (clang only).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Shared by every fuzz target: the core is instrumented once, so coverage
  # guides the fuzzer into it and the sanitizers watch it.
  if(NOT TARGET vordex_fuzz_flags)
    add_library(vordex_fuzz_flags INTERFACE)
    target_compile_options(vordex_fuzz_flags INTERFACE
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(vordex_fuzz_flags INTERFACE -fsanitize=fuzzer,address,undefined)
    target_compile_options(vordex_core PRIVATE
      -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  endif()

  add_executable(fuzz_calc ${CMAKE_CURRENT_SOURCE_DIR}/CalcFuzz.cpp)
  target_link_libraries(fuzz_calc PRIVATE vordex_core vordex_warnings vordex_fuzz_flags)

  # A bounded run for CI and by hand: cmake --build <dir> --target fuzz_calc_run
  set(VORDEX_FUZZ_SECONDS 60 CACHE STRING "Length of a bounded fuzz run, in seconds")
  add_custom_target(fuzz_calc_run
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/corpus/calc
    COMMAND $<TARGET_FILE:fuzz_calc>
            -max_total_time=${VORDEX_FUZZ_SECONDS} -timeout=5 -rss_limit_mb=2048 -print_final_stats=1
            -dict=${CMAKE_CURRENT_SOURCE_DIR}/calc.dict
            ${CMAKE_CURRENT_BINARY_DIR}/corpus/calc ${CMAKE_CURRENT_SOURCE_DIR}/corpus/calc
    DEPENDS fuzz_calc
    USES_TERMINAL
    COMMENT "Fuzzing the line calculator for ${VORDEX_FUZZ_SECONDS} s")
endif()
