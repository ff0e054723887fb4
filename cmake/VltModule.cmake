# vlt_add_module(NAME RC file.rc SOURCES ... [ART a.bmp.art b.ico.art ...] [WIN32_DLL])
#
# Builds NAME.vlt: the sources, the platform's module glue, and the .rc compiled by windres and
# embedded as the module's resource image. Art files (NAME.bmp.art, NAME.ico.art) are turned
# into the .bmp/.ico files the .rc names, in the module's build folder.
#
# With WIN32_DLL, where mingw-w64 is installed, the same sources, .rc and NAME.def also build
# bin/win32/NAME.dll against mingw-w64's own headers: the module as desktop Win32 code, for the
# Wine comparison (VLT_WINE_COMPARISON).
find_program(VLT_WINDRES NAMES x86_64-w64-mingw32-windres windres REQUIRED)
find_program(VLT_MINGW_CXX x86_64-w64-mingw32-g++)
set(VLT_WIN32_MODULE_DIR ${CMAKE_BINARY_DIR}/bin/win32 CACHE INTERNAL "")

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
  cmake_parse_arguments(M "WIN32_DLL" "RC" "SOURCES;ART;DEPENDS" ${ARGN})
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
  # A module that calls the C library only through the platform would not name it, and Debian
  # counts a shared object without libc as broken. libc.so is a linker script, whose libraries
  # escape --no-as-needed: name the library itself.
  target_link_libraries(${name} PRIVATE vltplatform -Wl,--push-state,--no-as-needed -l:libc.so.6 -Wl,--pop-state)
  # A missing symbol fails the link, except under clang's sanitizers, whose runtime the program holds.
  if(NOT (VLT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()

  if(M_WIN32_DLL AND VLT_MINGW_CXX AND VLT_WINE_COMPARISON)
    vlt_add_win32_module(${name} RC ${rc_abs} SOURCES ${M_SOURCES} RC_DEPENDS ${art_files} ${M_DEPENDS})
  endif()
endfunction()

# Source files of a module's SOURCES list, with $<TARGET_OBJECTS:lib> replaced by lib's sources.
function(vlt_module_source_files out_var)
  set(files)
  foreach(entry ${ARGN})
    if(entry MATCHES "^\\$<TARGET_OBJECTS:(.+)>$")
      get_target_property(lib_sources ${CMAKE_MATCH_1} SOURCES)
      get_target_property(lib_dir ${CMAKE_MATCH_1} SOURCE_DIR)
      foreach(src ${lib_sources})
        get_filename_component(src ${src} ABSOLUTE BASE_DIR ${lib_dir})
        list(APPEND files ${src})
      endforeach()
    else()
      get_filename_component(src ${entry} ABSOLUTE)
      list(APPEND files ${src})
    endif()
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# NAME.dll from the module's sources, its .rc and NAME.def, plus the desktop stand-ins for the
# device shell's calls (plugin_api/win32). Nothing of this platform's headers is used.
function(vlt_add_win32_module name)
  cmake_parse_arguments(W "" "RC" "SOURCES;RC_DEPENDS" ${ARGN})
  set(win32_api ${PROJECT_SOURCE_DIR}/plugin_api/win32)
  set(includes -I${CMAKE_CURRENT_SOURCE_DIR} -I${PROJECT_SOURCE_DIR}/plugin_api -I${win32_api})
  set(obj_dir ${CMAKE_CURRENT_BINARY_DIR}/win32)
  vlt_module_source_files(sources ${W_SOURCES})
  set(objects)
  foreach(src ${sources} ${win32_api}/DeviceShell.cpp)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    string(REGEX REPLACE "[/.]" "_" obj_name ${rel})
    set(obj ${obj_dir}/${obj_name}.o)
    add_custom_command(OUTPUT ${obj}
      COMMAND ${VLT_MINGW_CXX} -std=c++20 -O2 -Wall -Wextra -Werror -Wno-missing-field-initializers
              -DUNICODE -D_UNICODE ${includes} -MD -MF ${obj}.d -c ${src} -o ${obj}
      DEPENDS ${src}
      DEPFILE ${obj}.d
      COMMENT "Win32 ${rel}")
    list(APPEND objects ${obj})
  endforeach()

  get_filename_component(rc_dir ${W_RC} DIRECTORY)
  set(res ${obj_dir}/${name}_res.o)
  add_custom_command(OUTPUT ${res}
    COMMAND ${VLT_WINDRES} ${includes} -I${rc_dir} -I${CMAKE_CURRENT_BINARY_DIR}/art -O coff -i ${W_RC} -o ${res}
    DEPENDS ${W_RC} ${W_RC_DEPENDS}
    IMPLICIT_DEPENDS C ${W_RC}
    COMMENT "Win32 resources of ${name}")

  set(def ${CMAKE_CURRENT_SOURCE_DIR}/${name}.def)
  set(dll ${VLT_WIN32_MODULE_DIR}/${name}.dll)
  add_custom_command(OUTPUT ${dll}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VLT_WIN32_MODULE_DIR}
    COMMAND ${VLT_MINGW_CXX} -shared -static-libgcc -static-libstdc++ -o ${dll} ${objects} ${res} ${def}
            -lgdi32 -luser32 -lcomctl32 -ladvapi32
    DEPENDS ${objects} ${res} ${def}
    COMMENT "Linking ${name}.dll with mingw-w64")
  add_custom_target(${name}_win32 ALL DEPENDS ${dll})
endfunction()
