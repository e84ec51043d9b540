# `cmake --install` and the Debian package. The program finds its content at ../share/kordo, so the tree can be moved.
set(content share/kordo)

install(TARGETS kordo RUNTIME DESTINATION games)
install(DIRECTORY data DESTINATION ${content} REGEX "/data/(art|sound)$" EXCLUDE)  # Those are sources of the assets.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION ${content} PATTERN stamps.json EXCLUDE)

install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME kordo.png)
install(FILES packaging/kordo.desktop DESTINATION share/applications)
install(FILES packaging/kordo.metainfo.xml DESTINATION share/metainfo RENAME org.kordo.Kordo.metainfo.xml)
install(FILES packaging/kordo.6 DESTINATION share/man/man6)
install(FILES docs/licences.md DESTINATION share/doc/kordo)

# The font is shipped and the music is played on the sound font, so their notices go along.
foreach(package fonts-comic-neue fluid-soundfont-gm)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/kordo RENAME ${package}.copyright OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kordo)
set(CPACK_PACKAGE_CONTACT "The Kordo developers")
set(CPACK_PACKAGE_DESCRIPTION "One soldier, six missions and an army that is not as good at this as it thinks.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xdg-utils)
include(CPack)
