// What the two encoding pages offer alike.
#pragma once

#include <QStringList>

/// The range of the I-frame interval, in frames.
constexpr int kMinFrameInterval = 1;
constexpr int kMaxFrameInterval = 400;

/// The entries of a "Video Quality" list, best first, in the words of that page.
template <class Page>
QStringList qualityNames() {
    return {Page::tr("Highest"), Page::tr("Higher"), Page::tr("High"),
            Page::tr("Middle"),  Page::tr("Lower"),  Page::tr("Lowest")};
}
