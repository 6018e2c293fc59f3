# The manual and the example programs, checked against the built programs:
# every session and PERMO run shown in the manual, the manual's entry for
# every built-in, and each program of examples/ run as a newcomer runs it.
set(TOVAL_DOCS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TOVAL_MANUAL_FILES ${PROJECT_SOURCE_DIR}/docs/manual.md ${PROJECT_SOURCE_DIR}/docs/permo.md)

add_test(NAME docs.manual
         COMMAND ${Python3_EXECUTABLE} ${TOVAL_DOCS_DIR}/check_manual.py
                 --toval $<TARGET_FILE:toval> --permo $<TARGET_FILE:permo>
                 --root ${PROJECT_SOURCE_DIR} examples ${TOVAL_MANUAL_FILES})
add_test(NAME docs.builtins
         COMMAND ${Python3_EXECUTABLE} ${TOVAL_DOCS_DIR}/check_manual.py
                 --toval $<TARGET_FILE:toval> builtins ${TOVAL_MANUAL_FILES})
set_tests_properties(docs.manual docs.builtins PROPERTIES LABELS docs TIMEOUT 600)

# One test per example; graphics also checks the PNG that TOVAL_SNAPSHOT
# makes (the last picture is the 640 x 200 one of mode 6).
foreach(example tour classes screen graphics files)
  set(snapshot_args)
  if(example STREQUAL "graphics")
    set(snapshot_args --snapshot 640x200)
  endif()
  add_test(NAME examples.${example}
           COMMAND ${Python3_EXECUTABLE} ${TOVAL_DOCS_DIR}/run_example.py
                   --toval $<TARGET_FILE:toval> --examples ${PROJECT_SOURCE_DIR}/examples
                   --expected ${TOVAL_DOCS_DIR}/expected/${example}.out ${snapshot_args} ${example})
  set_tests_properties(examples.${example} PROPERTIES LABELS examples TIMEOUT 3000)
endforeach()

# The man pages format without warnings and have the usual sections.
add_test(NAME docs.man COMMAND sh ${TOVAL_DOCS_DIR}/check_man.sh
         ${PROJECT_SOURCE_DIR}/man/toval.1 ${PROJECT_SOURCE_DIR}/man/permo.1)
set_tests_properties(docs.man PROPERTIES LABELS docs SKIP_RETURN_CODE 77)
