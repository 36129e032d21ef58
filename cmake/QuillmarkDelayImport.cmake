# qm_delay_import(<library>): sets QM_DELAY_<library> to a delay-import library of <library>.dll,
# made at configure time from mingw-w64's import library of the same name: a module-definition
# file naming each function it exports, given to dlltool -y. A DLL imported this way is loaded on
# the first call into it instead of before the program's entry point.
find_program(QM_NM NAMES x86_64-w64-mingw32-nm REQUIRED)
find_program(QM_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)

function(qm_delay_import library)
    find_library(QM_IMPORT_${library} NAMES ${library} REQUIRED)
    execute_process(COMMAND ${QM_NM} -g --defined-only ${QM_IMPORT_${library}} OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_]*" functions "${symbols}")
    list(TRANSFORM functions REPLACE ".* T " "    ")
    list(JOIN functions "\n" exports)
    set(def ${CMAKE_BINARY_DIR}/delay-imports/${library}.def)
    set(lib ${CMAKE_BINARY_DIR}/delay-imports/lib${library}_delay.a)
    file(WRITE ${def} "LIBRARY ${library}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${QM_DLLTOOL} -d ${def} -D ${library}.dll -y ${lib} COMMAND_ERROR_IS_FATAL ANY)
    set(QM_DELAY_${library} ${lib} PARENT_SCOPE)
endfunction()
