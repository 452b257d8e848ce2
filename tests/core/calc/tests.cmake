# The line calculator's evaluator.
target_sources(vordex_core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/core/calc/NumberTextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/calc/SzamologepTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/calc/EredmenyFormazTest.cpp
)
# The expression line's rules of the calculator bar.
target_sources(vordex_core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/core/calc/CalculatorLineTest.cpp
)
