#pragma once

#include "base/lockfile.h"

#include <chrono>

// Keeps every lock file this program holds looking alive: a thread of its own touches each of them once per
// kTouchInterval for as long as it is held. The window's thread cannot do it: an operation runs to its end on that
// thread (a long write or sync to the disk included), and Qt's timers do not fire meanwhile. Another program takes
// a lock file over only when the system's lock on it is free and nobody has touched it for kStaleAfter. On one
// machine the system's lock decides; the touching is for the programs it does not reach (on another machine, over
// a network share that does not pass the lock on): a live holder keeps its lock however long its operation takes,
// and a holder that was killed blocks the others for kStaleAfter at most.
namespace lockheartbeat {

inline constexpr std::chrono::seconds kTouchInterval{1};
inline constexpr std::chrono::seconds kStaleAfter{5};

// Starts touching the lock file; the thread runs while at least one is held.
void add(lockfile::Handle handle);
// Stops touching it; on return it is touched no more, so it may be closed.
void remove(lockfile::Handle handle);

} // namespace lockheartbeat
