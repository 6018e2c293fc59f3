# What `cmake --install` (and `make install PREFIX=...`) puts where: the two
# programs, their man pages, the manuals and the example programs.
include(GNUInstallDirs)

install(TARGETS toval permo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/toval.1 ${PROJECT_SOURCE_DIR}/man/permo.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/toval
        FILES_MATCHING PATTERN "*.md" PATTERN "README-sections.md" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/toval/examples)
