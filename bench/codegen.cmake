# Code generation benchmark: vordex-cli process on drawings of a million
# vertices, against wc -l and ezdxf on the same files (bench/codegen_bench.sh).
add_dependencies(vordex_benchmarks vordex-cli)
add_custom_target(bench_codegen_run
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/codegen_bench.sh $<TARGET_FILE:vordex-cli>
  DEPENDS vordex-cli vordex_dist
  USES_TERMINAL
  COMMENT "Code generation benchmark (drawings are generated once and kept in /dev/shm)")
