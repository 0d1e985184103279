#pragma once

// How the program's memory allocator keeps memory, set once at program start
// (main() calls it before anything else). Without it the program works the
// same, only slower to start and to redo large actions.
namespace MemoryPolicy {

// With the GNU C library, and not under a sanitizer (which brings an
// allocator of its own), sets:
// - Blocks under 16 MB come from the heap, and freed memory up to 16 MB stays
//   with the program, so an action that builds and drops a few megabytes (a
//   list of every player, a page of a report) finds its memory ready the
//   next time instead of asking the system for it page by page. Larger
//   blocks, and freed memory beyond that, go back to the system, so the
//   program does not keep over a day what it no longer uses.
// - The heap takes 14 MB ahead of what it holds, at once, and asks for them
//   in 2 MB pages where the system has them: a page is only in memory once
//   touched, and a start-up touches several megabytes of new heap, stopping
//   for the system at the first touch of every small page but only once for
//   a large one.
// - SQLite keeps no count of the memory it uses: the count takes a lock that
//   every connection shares at each allocation, and the opening of a file
//   reads it on two connections at once.
// Elsewhere it does nothing. Calling it again, or late, does no harm.
void apply();

} // namespace MemoryPolicy
