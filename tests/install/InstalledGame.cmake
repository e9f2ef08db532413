# cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstalledGame.cmake
# Installs the build in BUILD_DIR into WORK_DIR/prefix (made anew), runs the installed game
# headless from WORK_DIR/elsewhere and validates the desktop files it installed. WORK_DIR is
# left for a look when the test fails.
set(app_id com.tessoringames.wobbleroot)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere ${WORK_DIR}/data)

# Runs the command after COMMAND in WORK_DIR/elsewhere; fails the test unless it exits with 0.
# The output goes into `output` in the caller's scope.
function(run_checked)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\nexited with ${code}:\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run_checked(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(expected bin/wobbleroot share/wobbleroot/assets/tuning.json
    share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${app_id}.svg)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Each PNG icon is as large as its folder says: the PNG header holds the width and the height.
foreach(size 16 32 48 64 128 256 512)
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "not installed: ${png}")
  endif()
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" side "${side}")
  string(LENGTH "${side}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT header STREQUAL "${zeros}${side}${zeros}${side}")
    message(FATAL_ERROR "${png} is not ${size} x ${size}: header ${header}")
  endif()
endforeach()

# The installed game takes the installed assets, wherever it is started from.
unset(ENV{WOBBLEROOT_ASSETS})
run_checked(${prefix}/bin/wobbleroot --headless --seconds 1 --data-dir ${WORK_DIR}/data
            --cache-dir none)
string(FIND "${output}" "assets: ${prefix}/share/wobbleroot/assets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not take the installed assets:\n${output}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
run_checked(${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/${app_id}.desktop)
run_checked(${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/${app_id}.metainfo.xml)

# Passed: the installed copy of a Debug build is large, so it does not stay.
file(REMOVE_RECURSE ${WORK_DIR})
