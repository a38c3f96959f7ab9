# The German texts of the window. translations/de/<area>.ts holds them, one file per part of the
# source as translations/areas lists; lrelease compiles them into one kora-tool_de.qm, built into
# the views as :/i18n/kora-tool_de.qm.
#
# The build also runs lupdate on a copy of each file and fails when the copy gains a text without
# German translation (a new or changed text in the source) or a translation lost a placeholder:
# scripts/lupdate.sh adds the new texts to the files, then they are translated there.
# Included from src/views, so that the compiled file can join kora_views' resources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
option(KORA_TRANSLATION_CHECK "Fail the build on a window text without German translation" ON)

set(kora_i18n_dir ${CMAKE_BINARY_DIR}/i18n)
file(STRINGS ${PROJECT_SOURCE_DIR}/translations/areas kora_area_lines REGEX "^[a-z]")
set(kora_ts_files)
set(kora_ts_stamps)
foreach(line IN LISTS kora_area_lines)
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(POP_FRONT words area)
    set(ts ${PROJECT_SOURCE_DIR}/translations/de/${area}.ts)
    list(APPEND kora_ts_files ${ts})
    set(lupdate_inputs)
    set(depends)
    foreach(pattern IN LISTS words)
        if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${pattern})
            list(APPEND lupdate_inputs ${pattern})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern}/*.cpp
                 ${PROJECT_SOURCE_DIR}/${pattern}/*.h ${PROJECT_SOURCE_DIR}/${pattern}/*.ui)
            list(APPEND depends ${found})
        else()
            file(GLOB found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
                 ${PROJECT_SOURCE_DIR}/${pattern})
            list(APPEND lupdate_inputs ${found})
            list(TRANSFORM found PREPEND ${PROJECT_SOURCE_DIR}/)
            list(APPEND depends ${found})
        endif()
    endforeach()
    if(KORA_TRANSLATION_CHECK)
        set(copy ${kora_i18n_dir}/check/${area}.ts)
        add_custom_command(
            OUTPUT ${copy}.checked
            COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${copy}
            COMMAND Qt6::lupdate -silent -no-obsolete -locations none -target-language de_DE
                    ${lupdate_inputs} -ts ${copy}
            COMMAND kora-ts-check ${copy}
            COMMAND ${CMAKE_COMMAND} -E touch ${copy}.checked
            DEPENDS ${ts} ${depends} kora-ts-check
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMENT "Checking the German texts of ${area}"
            VERBATIM)
        list(APPEND kora_ts_stamps ${copy}.checked)
    endif()
endforeach()

set(kora_qm ${kora_i18n_dir}/kora-tool_de.qm)
add_custom_command(
    OUTPUT ${kora_qm}
    COMMAND Qt6::lrelease -silent ${kora_ts_files} -qm ${kora_qm}
    DEPENDS ${kora_ts_files} ${kora_ts_stamps}
    COMMENT "Compiling the German texts"
    VERBATIM)
set_source_files_properties(${kora_qm} PROPERTIES GENERATED TRUE)
qt_add_resources(kora_views kora_translations PREFIX "/i18n" BASE ${kora_i18n_dir} FILES ${kora_qm})
