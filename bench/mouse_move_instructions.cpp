// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "tform1.h"
#include "window_benchmarks.h"

#include <QApplication>
#include <cstdio>
#include <valgrind/callgrind.h>

// The mouse moves while the second end of a segment is placed, for callgrind to count:
// valgrind --tool=callgrind --collect-atstart=no counts the moves alone, repaints included.
int main(int argc, char* argv[])
{
    offscreenUnlessNamed();
    QApplication application(argc, argv);
    TForm1 form;
    showAndActivate(form);
    boardClickAt(form, {40, 50});
    boardMove(form, {101, 120});
    settle();

    constexpr int moves = 1000;
    CALLGRIND_TOGGLE_COLLECT;
    for (int move = 0; move < moves; ++move) {
        boardMove(form, {move % 2 == 0 ? 100 : 101, 120});
        settle();
    }
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d moves\n", moves);
    return 0;
}
