#pragma once
// The photo album of room photos: a capture of the screen, the folder photos
// go to, telling the platform's gallery of a new one, and handing a photo to
// the platform's share. Unbound, there is no capture, so no photo is taken,
// and nothing is shared.
#include <string>

#include "foundation/ports/Port.h"
#include "platform/core/Sprite.h"

namespace foundation::ports {

class Photos : public Port<Photos> {
 public:
  // The scene as it is on screen; empty when there is nothing to capture.
  virtual platform::Pixels Capture() = 0;
  virtual std::string Folder() = 0;
  // A photo was written to the folder: the gallery learns of it (a phone's
  // media index, a browser's download).
  virtual void Saved(const std::string& path) = 0;
  // False when the photo could not be shared.
  virtual bool Share(const std::string& path) = 0;

  static Photos& Null();
};

}  // namespace foundation::ports
