#pragma once
// The first argument of the dress-up screen ("DressPanel"): a new doll, a
// saved doll to edit (second argument: its save number), or a suit from the
// book to try on (second argument: the book entry id). Here so the screens
// that open it need not know the dress-up feature.
namespace foundation {
enum class DressOpenType : int { Create = 0, Edit = 1, Suit = 2 };
}  // namespace foundation
