// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// The parts of the test that a learner's answers are counted by, the challenges among them.
enum class TestPart { FirstInequality, SecondInequality, Rectangles, Verdict, Challenges };
inline constexpr std::array<TestPart, 5> testParts{TestPart::FirstInequality,
                                                   TestPart::SecondInequality, TestPart::Rectangles,
                                                   TestPart::Verdict, TestPart::Challenges};

// The part's name, as the counts say it: "First inequality".
std::string partName(TestPart part);
// "First inequality: 3 of 4 right".
std::string partCount(TestPart part, int right, int asked);
