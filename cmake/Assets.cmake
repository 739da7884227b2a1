# The programs read their files from ../share/quorvex, in the build tree as in an installation.
set(QUORVEX_SHARE ${PROJECT_BINARY_DIR}/share/quorvex)
file(MAKE_DIRECTORY ${QUORVEX_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${QUORVEX_SHARE}/content SYMBOLIC)
install(DIRECTORY content DESTINATION share/quorvex)
