# Makes the Wine prefix the differential test draws its references in, once per build folder:
# making it takes about a minute, and wineboot redoes much of that even on a finished prefix,
# so one that exists is kept. Run by ctest before test_gdidiff, with -DWINE= and -DPREFIX=.
if(EXISTS ${PREFIX}/system.reg)
  message(STATUS "Wine prefix ${PREFIX} kept")
  return()
endif()
execute_process(
  COMMAND env -u DISPLAY WINEPREFIX=${PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${WINE} wineboot -i
  RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${PREFIX}/system.reg)
  message(FATAL_ERROR "wineboot could not make ${PREFIX} (${failed})")
endif()
message(STATUS "Wine prefix ${PREFIX} made")
