/*
 * Keeps a list of plain pointers for each event type without owning the listeners, which is why
 * the base destructor has to take a dying one out of every list.
 */
#include "core/tools/yv_event_manager.h"

#include <map>

#include "core/helpers/lists.h"

namespace Tollbeck::Tools {
namespace {

auto& ListenersByType() {
  static std::map<std::type_index, std::vector<YvEventListenerBase*>> listeners;
  return listeners;
}

}  // namespace

YvEventListenerBase::~YvEventListenerBase() {
  for (auto& [type, listeners] : ListenersByType()) std::erase(listeners, this);
}

std::vector<YvEventListenerBase*>& YvEventManager::ListenersOf(std::type_index type) {
  // A type not seen before gets an empty list. std::map keeps this reference valid when other
  // types are added.
  return ListenersByType()[type];
}

bool YvEventManager::IsListed(std::type_index type, const YvEventListenerBase* listener) {
  return mg::Contains(ListenersOf(type), listener);
}

}  // namespace Tollbeck::Tools
