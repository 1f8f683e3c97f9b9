#pragma once

// A disk as slow to flush as a phone's, for the bench: loaded into a run of it before everything else, the library
// makes each fsync and fdatasync wait, and counts the renames that replace one file. A program finds these with
// dlsym, which finds none where the library did not load.
extern "C" {

/// From now on each flush first waits so long, in whichever thread it is.
void SlowDiskSetFlushDelay(int milliseconds);
/// Counts afresh the renames onto a file of this name, in any folder.
void SlowDiskWatch(const char* fileName);
/// The renames onto the watched name since it was watched.
int SlowDiskRenames();
}
