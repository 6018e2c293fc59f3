# Checks of the emulated PC that need a whole process: the terminal
# presentation under tmux (skipped when tmux is missing) and Ctrl-C in a pipe.
add_test(NAME pc_tmux COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_check.sh $<TARGET_FILE:toval>)
set_tests_properties(pc_tmux PROPERTIES LABELS terminal SKIP_RETURN_CODE 77 TIMEOUT 120)
add_test(NAME pc_pipe_interrupt COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/pipe_interrupt.sh $<TARGET_FILE:toval>)
set_tests_properties(pc_pipe_interrupt PROPERTIES LABELS pc TIMEOUT 60)
