# Each library is reached through an include root of its own: a folder in the build tree holding
# a link to the library's source folder under the path its headers are included by
# ("platform/values/Text.h"). A target sees the headers of the libraries it links and no others,
# so an include that goes against the direction of the layers fails to build.

# tve_include_root(TARGET FOLDER): FOLDER is the library's source folder, relative to the top.
function(tve_include_root target folder)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# tve_generated_folder(TARGET FOLDER OUT): a folder for headers generated at configure time,
# included as "FOLDER/Name.h" by the target and by what links it.
function(tve_generated_folder target folder out)
    set(root ${CMAKE_BINARY_DIR}/generated/${target})
    file(MAKE_DIRECTORY ${root}/${folder})
    target_include_directories(${target} PUBLIC ${root})
    set(${out} ${root}/${folder} PARENT_SCOPE)
endfunction()
