# NC code generation: profiles, source processor, DXF reader, contour generator.
target_sources(vordex_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/ArcRadius.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/DecimalText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/Kontur.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/NcNumber.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/Profiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/Szetvalaszt.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/TDXF.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/codegen/TForr.cpp
)
