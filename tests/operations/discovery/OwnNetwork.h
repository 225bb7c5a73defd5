// Keeps the broadcasts of these tests off the real network.
#pragma once

/// Whether the program runs in a network namespace of its own, where loopback carries broadcasts and nothing else
/// exists.
bool hasOwnNetwork();
