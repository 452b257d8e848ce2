# calc: the line calculator from a shell.
target_sources(vordex-cli PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/CalcCommand.cpp)
