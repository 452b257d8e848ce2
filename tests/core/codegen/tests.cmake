# NC code generation: number format, profiles, DXF reader, processor, contour generator.
target_sources(vordex_core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/ArcRadiusTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/CodegenSupport.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/EzdxfReplayTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/KonturTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/NcNumberTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/NumberAgreementTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/ProfilesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/ReferenceNumbers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/TDXFTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/TForrTest.cpp
)
set_property(SOURCE
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/EzdxfReplayTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/KonturTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/codegen/ProfilesTest.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS
  VORDEX_CODEGEN_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/codegen"
  VORDEX_CODEGEN_DIST="${PROJECT_SOURCE_DIR}/dist"
  VORDEX_CODEGEN_PYTHON="/usr/bin/python3")
# The command-line test of process also runs the examples.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/cli/ProcessCliTest.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS
  VORDEX_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
  VORDEX_EXAMPLES_EXPECTED="${CMAKE_CURRENT_SOURCE_DIR}/data/codegen/examples")
