# What the program refuses at start: files that are no regular files or too large for their kind,
# settings of the wrong kind, empty paths; and what it only warns about.
#   cmake -DQV=quorvane -DCONTENT=dir -DWORK=dir -P command_line_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
set(data "--data-dir^${WORK}/data^--content^${CONTENT}")

file(READ "${CONTENT}/settings.json" good)
string(REGEX REPLACE "^{" "{\"colour\": \"blue\"," unknown "${good}")
file(WRITE "${WORK}/unknown.json" "${unknown}")
string(REGEX REPLACE "\"remoteLevelFolder\": *\"[^\"]*\"" "\"remoteLevelFolder\": 5" number "${good}")
file(WRITE "${WORK}/number.json" "${number}")
string(REGEX REPLACE "\"feedbackMailCc\": *\\[[^]]*\\]" "\"feedbackMailCc\": \"a@b.example\"" text "${good}")
file(WRITE "${WORK}/text.json" "${text}")
string(REPEAT " " 1048577 spaces)
file(WRITE "${WORK}/big.json" "{}${spaces}")
string(REPEAT "wait 1\n" 600000 long)
file(WRITE "${WORK}/big.qvs" "${long}")
string(REPEAT "x" 70000 line)
file(WRITE "${WORK}/long_line.qvs" "${line}\n")
file(WRITE "${WORK}/empty.qvs" "")

# name | expected exit code | text expected on standard error (or output) | arguments, split by ^
set(cases
  "settings device|2|/dev/zero is not a regular file|--headless^${data}^--settings^/dev/zero^--script^${WORK}/empty.qvs"
  "settings too large|2|big.json is larger than 1048576 bytes|--headless^${data}^--settings^${WORK}/big.json^--script^${WORK}/empty.qvs"
  "script device|2|script /dev/zero is not a regular file|--headless^${data}^--script^/dev/zero"
  "script too large|2|big.qvs is larger than 4194304 bytes|--headless^${data}^--script^${WORK}/big.qvs"
  "empty data folder|2|--data-dir needs a path|-"
  "number for an address|2|the setting remoteLevelFolder must be text|--headless^${data}^--settings^${WORK}/number.json^--script^${WORK}/empty.qvs"
  "text for a list|2|the setting feedbackMailCc must be a list of texts|--headless^${data}^--settings^${WORK}/text.json^--script^${WORK}/empty.qvs"
  "unknown setting|0|unknown setting colour is ignored|--headless^${data}^--settings^${WORK}/unknown.json^--script^${WORK}/empty.qvs"
  "endless line on standard input|2|a line longer than 65536 bytes ends the script|--headless^${data}^--script^-"
)
set(failures "")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 want_rc)
  list(GET parts 2 want_text)
  list(GET parts 3 joined)
  string(REPLACE "^" ";" args "${joined}")
  set(input "")
  if(name MATCHES "standard input")
    set(input INPUT_FILE "${WORK}/long_line.qvs")
  endif()
  if(name MATCHES "empty data folder")
    # A list drops an empty element; the empty path is given as it stands.
    execute_process(COMMAND "${QV}" --headless --data-dir "" --script "${WORK}/empty.qvs"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  else()
    execute_process(COMMAND "${QV}" ${args} ${input} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                    TIMEOUT 60)
  endif()
  string(FIND "${err}${out}" "${want_text}" at)
  if(NOT rc STREQUAL want_rc OR at EQUAL -1)
    string(APPEND failures "${name}: exit ${rc} (want ${want_rc}), wanted \"${want_text}\" in:\n${err}${out}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
