# Reliability checks: the fuzz corpora replayed through the ordinary programs
# (label fuzzcorpus), the interrupt of an endless loop in a pipe, and, with
# TOVAL_FUZZ under clang, the libFuzzer targets of the reader and of the
# whole interpreter.
set(TOVAL_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR}/../fuzz)

foreach(target fuzz_reader fuzz_eval)
  add_test(NAME fuzzcorpus.${target}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/replay_corpus.sh $<TARGET_FILE:toval>
                   ${TOVAL_FUZZ_DIR}/${target}/corpus)
  set_tests_properties(fuzzcorpus.${target} PROPERTIES LABELS fuzzcorpus TIMEOUT 900)
endforeach()

add_test(NAME reliability.pipe_interrupt
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/pipe_interrupt.py $<TARGET_FILE:toval>)
set_tests_properties(reliability.pipe_interrupt PROPERTIES LABELS reliability TIMEOUT 120)

if(TOVAL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The interpreter's sources once more, instrumented for coverage.
  get_target_property(TOVAL_FUZZ_CORE_SOURCES toval_core SOURCES)
  add_library(toval_fuzz_core STATIC ${TOVAL_FUZZ_CORE_SOURCES})
  target_include_directories(toval_fuzz_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(toval_fuzz_core PUBLIC PNG::PNG Threads::Threads m)
  target_compile_options(toval_fuzz_core PRIVATE -fsanitize=fuzzer-no-link -Wno-unknown-warning-option)
  foreach(target fuzz_reader fuzz_eval)
    add_executable(${target} ${TOVAL_FUZZ_DIR}/${target}.cpp ${TOVAL_FUZZ_DIR}/fuzz_harness.cpp)
    target_link_libraries(${target} PRIVATE toval_fuzz_core)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer -Wno-unknown-warning-option)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer -Wno-unknown-warning-option)
    # Every corpus file once through the instrumented target.
    add_test(NAME fuzzreplay.${target}
             COMMAND ${target} -runs=0 -rss_limit_mb=4096 ${TOVAL_FUZZ_DIR}/${target}/corpus)
    set_tests_properties(fuzzreplay.${target} PROPERTIES LABELS fuzzreplay TIMEOUT 600)
  endforeach()
endif()

# The million-deep cases take about a minute under GC stress and far longer
# under the sanitizers: the sanitizer run skips the label slow.
if(TEST lisp.reliability.deep)
  set_tests_properties(lisp.reliability.deep PROPERTIES LABELS "lisp;slow")
endif()
