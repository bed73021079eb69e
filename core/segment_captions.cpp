// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "segment_captions.h"

#include "translation.h"

std::string segmentCaption(int segment)
{
    //: Beside the first segment's fields and its coordinates, 198 px wide: about 45 characters. It
    //: ends with a colon in every language: a paste passes over the text before it.
    return segment == 1 ? translate("SegmentCaptions", "Coordinates of the first segment:")
                        //: As above, for the second segment.
                        : translate("SegmentCaptions", "Coordinates of the second segment:");
}
