#include "platform/render/CountingBackend.h"

#include "platform/core/Sprite.h"
#include "platform/render/DrawList.h"

namespace platform {

bool CountingBackend::Prepare(const std::shared_ptr<TexturePage>& page) { return !page->failed(); }

void CountingBackend::Submit(const DrawList& list) {
  stats_ = {};
  const TexturePage* bound = nullptr;
  for (const DrawBatch& batch : list.batches) {
    ++stats_.drawCalls;
    stats_.vertices += batch.vertexCount;
    if (batch.page && batch.page != bound) ++stats_.textureSwitches;
    bound = batch.page;
  }
}

}  // namespace platform
