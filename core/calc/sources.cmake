# The line calculator's evaluator.
target_sources(vordex_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/calc/NumberText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/calc/Szamologep.cpp
)
# The expression line's rules of the calculator bar.
target_sources(vordex_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/calc/CalculatorLine.cpp
)
