target_sources(vordex-cli PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ProcessCommand.cpp)
