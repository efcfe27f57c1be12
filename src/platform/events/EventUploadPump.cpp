/*
 * Passes unscaled time to the uploader, so scaling game time doesn't change its pace.
 */
#include "platform/events/EventUploadPump.h"

#include "platform/Engine.h"
#include "platform/scene/Node.h"

namespace platform::events {

void EventUploadPump::Update() { uploader_.Tick(node().scene().engine()->clock().unscaledTime()); }

}  // namespace platform::events
