# vlt_add_module(NAME RC file.rc SOURCES ... [ART a.bmp.art b.ico.art ...])
#
# Builds NAME.vlt: the sources, the platform's module glue, and the .rc compiled by windres and
# embedded as the module's resource image. Art files (NAME.bmp.art, NAME.ico.art) are turned
# into the .bmp/.ico files the .rc names, in the module's build folder.
find_program(VLT_WINDRES NAMES x86_64-w64-mingw32-windres windres REQUIRED)

function(vlt_art_outputs out_var)
  set(outputs)
  foreach(art ${ARGN})
    get_filename_component(art_abs ${art} ABSOLUTE)
    get_filename_component(art_name ${art} NAME)
    string(REGEX REPLACE "\\.art$" "" out_name ${art_name})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/art/${out_name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/art
      COMMAND vlt-art ${art_abs} ${out}
      DEPENDS vlt-art ${art_abs}
      COMMENT "Art ${art_name}")
    list(APPEND outputs ${out})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

function(vlt_add_module name)
  cmake_parse_arguments(M "" "RC" "SOURCES;ART;DEPENDS" ${ARGN})
  vlt_art_outputs(art_files ${M_ART})

  get_filename_component(rc_abs ${M_RC} ABSOLUTE)
  get_filename_component(rc_dir ${rc_abs} DIRECTORY)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${name}.res)
  add_custom_command(OUTPUT ${res}
    COMMAND ${VLT_WINDRES} --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
            -I ${rc_dir} -I ${CMAKE_CURRENT_BINARY_DIR}/art -I ${PROJECT_SOURCE_DIR}/platform/include
            -I ${PROJECT_SOURCE_DIR}/plugin_api
            -O res -i ${rc_abs} -o ${res}
    DEPENDS ${rc_abs} ${art_files} ${M_DEPENDS}
    IMPLICIT_DEPENDS C ${rc_abs}
    COMMENT "Resources of ${name}")

  set(asm ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources.S)
  file(WRITE ${asm}
    ".section .rodata\n"
    ".balign 16\n"
    ".globl vlt_module_resources_begin\n.hidden vlt_module_resources_begin\n"
    ".globl vlt_module_resources_end\n.hidden vlt_module_resources_end\n"
    "vlt_module_resources_begin:\n"
    ".incbin \"${res}\"\n"
    "vlt_module_resources_end:\n"
    ".section .note.GNU-stack,\"\",@progbits\n")
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${res})

  add_library(${name} MODULE ${M_SOURCES} ${asm} $<TARGET_OBJECTS:vlt_module_glue>)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".vlt" OUTPUT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/plugin_api ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE vltplatform)
  # A missing symbol fails the link, except under clang's sanitizers, whose runtime the program holds.
  if(NOT (VLT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
