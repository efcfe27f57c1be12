#pragma once
// Registers the suit book's panel by class name; the game calls it once at
// start, before any screen can open the book.
namespace collection {

void RegisterBookPanels();

}  // namespace collection
