// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A text of the explanation as a screen reader is to speak it: its formulas in the words a teacher
// reads them aloud with. A speech synthesizer drops the "-" of "p3-p1" and of "-17000", and reads
// the cross product's "x" as the letter x, the coordinate's name; so "(p3-p1)x(p2-p1)" becomes
// "the cross product of p3 minus p1 and p2 minus p1", "-17000" "minus 17000", "*" "times", "<= 0"
// "is at most zero", "> 0" "is greater than zero", "=" "equals" and "100..200" "100 to 200". What
// the window shows stays as it is.
std::string inWords(std::string_view written);
