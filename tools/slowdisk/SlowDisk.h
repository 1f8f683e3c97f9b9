#pragma once

// A disk as slow to flush as a phone's, for the bench: loaded into a run of it before everything else, the library
// makes each fsync and fdatasync wait. A program finds this with dlsym, which finds nothing where the library did
// not load.
extern "C" {

/// From now on each flush first waits so long, in whichever thread it is.
void SlowDiskSetFlushDelay(int milliseconds);
}
