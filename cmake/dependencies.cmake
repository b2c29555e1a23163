# Finds every library and font, and names all that are missing in one message.

set(missing "")

foreach(package SDL2 glm fmt yaml-cpp nlohmann_json Freetype GTest benchmark Threads PkgConfig)
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
        list(APPEND missing ${package})
    endif()
endforeach()

if(PkgConfig_FOUND)
    foreach(module bullet stb glesv2)
        pkg_check_modules(${module} QUIET IMPORTED_TARGET ${module})
        if(NOT ${module}_FOUND)
            list(APPEND missing ${module})
        endif()
    endforeach()
endif()

# The fonts are copied beside the programs, where the game looks for them.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font Dosis-ExtraBold.otf MaterialIcons-Regular.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font} $ENV{HOME}/.local/share/fonts/${font})
    if(found)
        list(GET found 0 first)
        file(COPY_FILE ${first} ${PROJECT_BINARY_DIR}/fonts/${font} ONLY_IF_DIFFERENT)
    else()
        list(APPEND missing "the font ${font}")
    endif()
endforeach()

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Missing: ${missing}. packages.txt has their names on Debian.")
endif()
