// The pages of the main dialog: where each stands, what it is called, who may use it and how it is made.
#pragma once

#include <vector>

#include "trellis/records/user.h"

class cfgPage;
class configure;

/// The navigation groups, from left to right.
enum PageGroup { kDeviceGroup, kChannelGroup, kNetworkGroup, kAlarmGroup, kAccountGroup, kSystemGroup, kGroupCount };

constexpr int kPagesPerGroup = 8;

struct PageEntry {
    PageGroup group;
    int position;             ///< Picks the page's button, and its state in the group's ability entry.
    const char* label;        ///< Translated in the context "configure".
    VEXO_REMOTE_RIGHT right;  ///< What the user needs in order to open it.
    /// Makes the page as a child of the dialog's page area. Null for a label that has no page.
    cfgPage* (*create)(configure& dialog);
};

using PageTable = std::vector<PageEntry>;

/// Every page, in the order of creation.
const PageTable& pageTable();
