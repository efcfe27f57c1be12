#pragma once
// Moves an uploader on once a frame, on the engine's unscaled clock.
#include "platform/events/EventUploader.h"
#include "platform/scene/Component.h"

namespace platform::events {

class EventUploadPump : public Behaviour {
 public:
  // The uploader must outlive the pump's node.
  explicit EventUploadPump(EventUploader& uploader) : uploader_(uploader) {}
  void Update() override;

 private:
  EventUploader& uploader_;
};

}  // namespace platform::events
