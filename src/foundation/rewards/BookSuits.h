#pragma once
// The one rule for "this book suit is owned" and the one way to grant a
// suit, shared by the book, the dice board, the wheel, the word collection
// and the gift box, so no screen grants a suit another shows as missing.
namespace foundation {

// Sign-in suit: more than six days signed; task suit: more than three boxes
// claimed; wish suit: its "WishSuitIsUnlock" mark; any other: in
// "ShopADSSuit" or its adverts watched. A suit that a "deploy_shopsuit"
// container lists is owned whatever its kind.
bool IsBookSuitOwned(int bookId);

// Adds the suit to "ShopADSSuit" once, counts SuitUnlockNum and broadcasts
// EventType::RewardsChanged. False (nothing changes) when it was already
// in the list.
bool GrantBookSuit(int bookId);

}  // namespace foundation
