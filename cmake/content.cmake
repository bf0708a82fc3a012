# The programs look for their files in ../share/holmira, in the build folder as in an installation.
set(HOLMIRA_SHARE "${PROJECT_BINARY_DIR}/share/holmira")
file(MAKE_DIRECTORY "${HOLMIRA_SHARE}/fonts")

# A link, so that an edited file shows at the next start with no build in between.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${HOLMIRA_SHARE}/content" SYMBOLIC)

foreach(font IN ITEMS Quicksand-Bold.ttf MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES quicksand material-design-icons-iconfont)
    file(COPY_FILE "${FONT_${font}}" "${HOLMIRA_SHARE}/fonts/${font}" ONLY_IF_DIFFERENT)
endforeach()

install(DIRECTORY "${PROJECT_SOURCE_DIR}/content" "${HOLMIRA_SHARE}/fonts" DESTINATION share/holmira)
