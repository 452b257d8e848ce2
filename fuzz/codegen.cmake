# fuzz_codegen: arbitrary source programs and drawings through the processor (clang only).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The same shared instrumentation as every fuzz target (whichever file runs first sets it up).
  if(NOT TARGET vordex_fuzz_flags)
    add_library(vordex_fuzz_flags INTERFACE)
    target_compile_options(vordex_fuzz_flags INTERFACE
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(vordex_fuzz_flags INTERFACE -fsanitize=fuzzer,address,undefined)
    target_compile_options(vordex_core PRIVATE
      -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  endif()

  add_executable(fuzz_codegen ${CMAKE_CURRENT_SOURCE_DIR}/CodegenFuzz.cpp)
  target_link_libraries(fuzz_codegen PRIVATE vordex_core vordex_warnings vordex_fuzz_flags)

  # A bounded run for CI and by hand: cmake --build <dir> --target fuzz_codegen_run
  set(VORDEX_FUZZ_SECONDS 60 CACHE STRING "Length of a bounded fuzz run, in seconds")
  add_custom_target(fuzz_codegen_run
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/corpus/codegen
    COMMAND $<TARGET_FILE:fuzz_codegen>
            -max_total_time=${VORDEX_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=65536
            -print_final_stats=1 -dict=${CMAKE_CURRENT_SOURCE_DIR}/codegen.dict
            ${CMAKE_CURRENT_BINARY_DIR}/corpus/codegen ${CMAKE_CURRENT_SOURCE_DIR}/corpus/codegen
    DEPENDS fuzz_codegen
    USES_TERMINAL
    COMMENT "Fuzzing the source program processor for ${VORDEX_FUZZ_SECONDS} s")
endif()
