#pragma once
// What closing does to a panel: keep it hidden for reuse (Always), keep it
// hidden for 5 s unless reopened (Cache), or destroy it at once (RealTime).
namespace foundation {

enum class CacheType : int { Always = 0, Cache = 1, RealTime = 2 };

}  // namespace foundation
