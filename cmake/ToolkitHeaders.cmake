# The toolkit's widget headers are read once, as one precompiled header, for each library and
# test that draws widgets: about a third off each of their compiles. The test command's clang
# build goes without (-DTVE_PRECOMPILED_HEADERS=OFF), so the sources are also compiled as a
# compiler that is not given the header reads them.
option(TVE_PRECOMPILED_HEADERS "Read the toolkit's widget headers once, precompiled" ON)
if(TVE_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_library(tve_toolkit_headers STATIC ${CMAKE_CURRENT_LIST_DIR}/ToolkitHeaders.cpp)
    target_link_libraries(tve_toolkit_headers PRIVATE Qt6::Widgets)
    target_precompile_headers(tve_toolkit_headers PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ToolkitHeaders.h)
endif()

# tve_use_toolkit_headers(TARGET...): each TARGET, which links the widgets library (a header
# precompiled under other macros of the toolkit does not hold), reads the precompiled header
# first.
function(tve_use_toolkit_headers)
    if(NOT TARGET tve_toolkit_headers)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM tve_toolkit_headers)
    endforeach()
endfunction()
