# The three programs as a shell calls them: --help answers on standard output with status 0; an
# unknown option is named on one line before the usage on standard error, status 2. And a broken
# installation (a shipped content file missing or unreadable) is named with its reason and ends the
# run with status 1.
#   cmake -DQUORVANE=... -DSAVE=... -DSIGN=... -DCONTENT=dir -DWORK=dir -P programs_help_test.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  INPUT_FILE "${WORK}/script.qvs" TIMEOUT 60)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail what)
  message(FATAL_ERROR "${what}\nstatus: ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endfunction()

file(WRITE "${WORK}/script.qvs" "wait 12000\nshow .\n")

foreach(pair "quorvane|${QUORVANE}" "quorvane-save|${SAVE}" "quorvane-sign|${SIGN}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 prog)

  run("${prog}" --help)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: ${name} " OR NOT err STREQUAL "")
    fail("${name} --help: the usage on standard output, status 0")
  endif()

  run("${prog}" --no-such-option)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL ""
     OR NOT err MATCHES "^${name}: unknown option --no-such-option\nusage: ${name} ")
    fail("${name} --no-such-option: one line naming it and the usage on standard error, status 2")
  endif()
endforeach()

# A complete installation runs on past the start-up chain (to the language page of a first run).
run("${QUORVANE}" --headless --data-dir "${WORK}/data" --content "${CONTENT}" --script -)
if(NOT rc EQUAL 0 OR NOT out MATCHES "label=LangBg")
  fail("the shipped content starts the game")
endif()

# Each shipped file missing, then one that is no package at all: named with the reason, status 1, and
# the driver stops at once (the line after the wait never runs).
foreach(broken STILLO_CUI S_TITLE_panel S_LANGUAGE_panel Quorvane "S_LEVELS_panel:garbage")
  string(REPLACE ":" ";" parts "${broken}")
  list(GET parts 0 file)
  file(REMOVE_RECURSE "${WORK}/content")
  file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
  list(LENGTH parts n)
  if(n EQUAL 2)
    file(WRITE "${WORK}/content/${file}.qpk" "{ this is not a package")
    set(reason "not valid JSON")
  else()
    file(REMOVE "${WORK}/content/${file}.qpk")
    set(reason "not found")
  endif()
  file(REMOVE_RECURSE "${WORK}/data")
  run("${QUORVANE}" --headless --data-dir "${WORK}/data" --content "${WORK}/content"
      --settings "${CONTENT}/settings.json" --script -)
  string(FIND "${err}" "${file}.qpk" named)
  string(FIND "${err}" "${reason}" said)
  if(NOT rc EQUAL 1 OR named EQUAL -1 OR said EQUAL -1 OR out MATCHES "label=")
    fail("${broken}: the file and the reason on standard error, status 1, no further line")
  endif()
endforeach()
