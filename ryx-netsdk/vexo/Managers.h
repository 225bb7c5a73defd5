// The SDK's four own threads: the reconnect manager, which works off the event queue, and three that serve the alarm
// channels of all devices.
#pragma once

void startManagers();
/// Each finishes what it is doing first, at worst one attempt to reconnect.
void stopManagers();
