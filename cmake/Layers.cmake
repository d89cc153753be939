# Makes `folder` includable as "<name>/..." for `target` and its users. Each layer gets an include root of its own that
# holds only a link to it, so including a layer that is not a dependency fails to compile.
function(brix_export_headers target name folder)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# brix_layer(<name> <folder> PUBLIC <libraries> PRIVATE <libraries>): the library brix_<name>, made of every source in
# the folder but its main.cpp.
function(brix_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(brix_${name} STATIC ${sources})
    set_target_properties(brix_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(brix_${name} ${ARGN})
    brix_export_headers(brix_${name} ${name} ${folder})
endfunction()

# The program that a layer's main.cpp starts.
function(brix_program name folder layer)
    file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${layer} CLI11::CLI11)
    endif()
endfunction()
