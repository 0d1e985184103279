#pragma once

// How the program's memory allocator keeps and returns memory, set once at
// program start, before anything is allocated.
namespace MemoryPolicy {

// Blocks under 32 MB come from the heap and freed memory up to 32 MB stays
// with the program, so an action that builds and drops a few megabytes
// (a list of every player, a page of a report) finds its memory ready the
// next time instead of asking the system for it page by page. This is where
// the allocator's own sliding limits end up after the first large block is
// freed; fixing them at start makes every run alike, whatever it did
// before. Larger blocks, and freed memory beyond the 32 MB, go back to the
// system.
void apply();

} // namespace MemoryPolicy
