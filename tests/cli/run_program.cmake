# Runs PROGRAM with ARGS ("|"-joined) and checks its exit status and both streams; an empty
# regex means the stream must stay empty.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ARGS "${ARGS}")
# The program speaks the system's language: French unless LANG names another one.
unset(ENV{LANGUAGE})
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
if(DEFINED LANG)
  set(ENV{LANG} "${LANG}")
else()
  set(ENV{LANG} C.UTF-8)
endif()
execute_process(
  COMMAND "${PROGRAM}" ${ARGS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE stdout
  ERROR_VARIABLE stderr)
if(NOT "${status}" STREQUAL "${STATUS}")
  message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
endif()
function(check_stream name text regex)
  if("${regex}" STREQUAL "")
    if(NOT "${text}" STREQUAL "")
      message(SEND_ERROR "${name} should be empty, got:\n${text}")
    endif()
  elseif(NOT "${text}" MATCHES "${regex}")
    message(SEND_ERROR "${name} does not match ${regex}:\n${text}")
  endif()
endfunction()
check_stream(stdout "${stdout}" "${STDOUT_REGEX}")
check_stream(stderr "${stderr}" "${STDERR_REGEX}")
