#pragma once

// Both do nothing where the C library has no such controls.
namespace vow {

/// Suits the heap to meshing on many threads and to a software renderer. Must come before either starts its threads.
void TuneHeap();
/// Hands the heap's free pages back to the system. It takes milliseconds, so it belongs on a worker thread.
void TrimHeap();

}  // namespace vow
