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

# The icon font's package names its icons only in a style sheet. This lists them as lines of "name hexadecimal".
find_file(ICON_STYLES _variables.scss REQUIRED PATHS /usr/share/fonts-material-design-icons-iconfont/scss)
file(STRINGS "${ICON_STYLES}" icons REGEX "^[ \t]*\"[a-z0-9_]+\": *[0-9a-f]+,?$")
list(TRANSFORM icons REPLACE "^[ \t]*\"(.+)\": *([0-9a-f]+),?$" "\\1 \\2\n")
string(JOIN "" icons ${icons})
file(WRITE "${HOLMIRA_SHARE}/fonts/icon_names.txt" "${icons}")

install(DIRECTORY "${PROJECT_SOURCE_DIR}/content" "${HOLMIRA_SHARE}/fonts" DESTINATION share/holmira)
