#pragma once
// What the room screen does for the daily gifts: it offers the falling gift
// box ("AirPanel") while a gift-box suit is missing and takes it away with
// the room and during photo mode, and lists a princess the quiz has just
// kept second in the dolls' list (after the "add" cell, newest first).
namespace room {

class RoomPanel;

class RoomGifts {
 public:
  static constexpr const char* kGiftBox = "AirPanel";

  explicit RoomGifts(RoomPanel& panel) : panel_(panel) {}
  ~RoomGifts();
  RoomGifts(const RoomGifts&) = delete;
  RoomGifts& operator=(const RoomGifts&) = delete;

  // Once the room is on screen, so the box draws over it.
  void Open();
  // When the room closes.
  void Close();
  void SetBoxShown(bool shown);
  void OnPrincessKept(int saveNumber);

 private:
  void StopListening();

  RoomPanel& panel_;
  bool listening_ = false;
};

}  // namespace room
