// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_parts.h"

#include "translation.h"

std::string partName(TestPart part)
{
    switch (part) {
    case TestPart::FirstInequality:
        //: A part of the test the answers are counted by.
        return translate("Results", "First inequality");
    case TestPart::SecondInequality:
        return translate("Results", "Second inequality");
    case TestPart::Rectangles:
        return translate("Results", "Rectangles");
    case TestPart::Verdict:
        return translate("Results", "Verdict");
    default:
        return translate("Results", "Challenges");
    }
}

std::string partCount(TestPart part, int right, int asked)
{
    //: A part of the test and its count: %1 is the part, %2 as "12 of 15 right".
    return filledIn(translate("Results", "%1: %2"),
                    {partName(part), filledIn(translate("Predictions", "%1 of %2 right"),
                                              {std::to_string(right), std::to_string(asked)})});
}
