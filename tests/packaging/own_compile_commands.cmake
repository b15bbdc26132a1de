# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
# Writes OUT with the entries of the build's compile_commands.json IN whose
# file is one of the game's own sources (SOURCE/{core,storage,toolkit,screens,history,app}/*.cpp),
# so that the static checks read neither tests nor generated files.
# Usage: cmake -DIN=... -DOUT=... -DSOURCE=... -P own_compile_commands.cmake
file(READ "${IN}" all)
string(JSON count LENGTH "${all}")
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" root "${SOURCE}")
set(kept "")
set(n 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON entry GET "${all}" ${i})
    string(JSON path GET "${entry}" file)
    if(path MATCHES "^${root}/(core|storage|toolkit|screens|history|app)/[^/]+\\.cpp$")
        if(n GREATER 0)
            string(APPEND kept ",\n")
        endif()
        string(APPEND kept "${entry}")
        math(EXPR n "${n} + 1")
    endif()
endforeach()
if(n EQUAL 0)
    message(FATAL_ERROR "${IN} names none of the game's sources")
endif()
file(WRITE "${OUT}" "[\n${kept}\n]\n")
message("${n}")
