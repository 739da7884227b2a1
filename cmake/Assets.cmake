# The programs read their files from ../share/quorvex, in the build tree as in an installation.
set(QUORVEX_SHARE ${PROJECT_BINARY_DIR}/share/quorvex)
file(MAKE_DIRECTORY ${QUORVEX_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${QUORVEX_SHARE}/content SYMBOLIC)
install(DIRECTORY content DESTINATION share/quorvex)

# Fonts, icons, flags and the list of countries come from system packages and are not kept in the repository.
set(QUORVEX_SYSTEM_SHARE /usr/share CACHE PATH "Where the font, flag and country packages are installed")

function(quorvex_require_file package path)
    if(NOT EXISTS ${QUORVEX_SYSTEM_SHARE}/${path})
        message(FATAL_ERROR "${QUORVEX_SYSTEM_SHARE}/${path} is missing. Install the package ${package}.")
    endif()
endfunction()

# Copies a package's file to share/quorvex/<destination>.
function(quorvex_copy_file package path destination)
    quorvex_require_file(${package} ${path})
    configure_file(${QUORVEX_SYSTEM_SHARE}/${path} ${QUORVEX_SHARE}/${destination} COPYONLY)
endfunction()

quorvex_copy_file(fonts-play fonts/truetype/play/Play-Bold.ttf fonts/title.ttf)
quorvex_copy_file(fonts-roboto-unhinted fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf fonts/body.ttf)
quorvex_copy_file(fonts-roboto-unhinted fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf fonts/body-bold.ttf)
quorvex_copy_file(fonts-vlgothic fonts/truetype/vlgothic/VL-PGothic-Regular.ttf fonts/japanese.ttf)
quorvex_copy_file(fonts-materialdesignicons-webfont
    fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf fonts/icons.ttf)

# fonts/icons.txt: one icon a line, as its name and its code point in hexadecimal.
block()
    set(variables fonts-materialdesignicons-webfont/scss/_variables.scss)
    quorvex_require_file(fonts-materialdesignicons-webfont ${variables})
    file(STRINGS ${QUORVEX_SYSTEM_SHARE}/${variables} icons REGEX "^ +\"[a-z0-9-]+\": [0-9A-F]+")
    list(TRANSFORM icons REPLACE "^ +\"([a-z0-9-]+)\": ([0-9A-F]+).*" "\\1 \\2")
    list(JOIN icons "\n" table)
    file(CONFIGURE OUTPUT ${QUORVEX_SHARE}/fonts/icons.txt CONTENT "${table}\n")
endblock()

# flags/<code>.png for each two-letter country code, and the names of the countries in flags/countries.json.
# Their translations, flags/countries-<language>.mo, are optional: slim systems drop them.
block()
    quorvex_copy_file(iso-codes iso-codes/json/iso_3166-1.json flags/countries.json)
    set(languages DE FR RU JP)
    set(locales de fr ru ja)
    foreach(language locale IN ZIP_LISTS languages locales)
        set(catalog locale/${locale}/LC_MESSAGES/iso_3166-1.mo)
        if(EXISTS ${QUORVEX_SYSTEM_SHARE}/${catalog})
            quorvex_copy_file(iso-codes ${catalog} flags/countries-${language}.mo)
        endif()
    endforeach()
    quorvex_require_file(iso-flags-png-320x240 iso-flags-png-320x240)
    file(GLOB flags ${QUORVEX_SYSTEM_SHARE}/iso-flags-png-320x240/[a-z][a-z].png)
    file(COPY ${flags} DESTINATION ${QUORVEX_SHARE}/flags FOLLOW_SYMLINK_CHAIN)
endblock()

install(DIRECTORY ${QUORVEX_SHARE}/fonts ${QUORVEX_SHARE}/flags DESTINATION share/quorvex)
