#pragma once

// Both do nothing where the C library offers no such control.
namespace vow {

/// A software renderer takes and frees megabytes for every draw call. Handing those back to the system each time
/// triples the cost of a triangle.
void KeepFreedMemory();

/// Meshing leaves freed memory behind in the heap of every worker thread.
void ReturnFreedMemory();

}  // namespace vow
