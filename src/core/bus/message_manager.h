// The message bus. A send calls the receivers of its type at once, the last subscribed first; a receiver's
// exception is logged and ends its own handling, and the others are still called. Receivers are held weakly:
// one that is destroyed is never called and need not unsubscribe.
//
//   Subscribe(*this, {Msg::OnDataChange, Msg::OnItemMerged});
//   Broadcast(Msg::OnItemMerged, ItemEvent{item->ID});
//   void Handle(const Message& message) override { Use(message.As<ItemEvent>().itemId); }
#pragma once

#include <initializer_list>
#include <map>

#include "core/bus/message.h"
#include "core/helpers/weak_list.h"
#include "engine/scene/component.h"

namespace mg {

class MessageManager : public FirstSingleton<MessageManager> {
 public:
  // Any component that implements IMessageHandle: pass *this.
  using Receiver = WeakList<IMessageHandle>::Entry;

  void AddSubcriber(VoskMessageType type, Receiver handle);
  void RemoveSubcriber(VoskMessageType type, const IMessageHandle& handle);
  void SendMessage(const Message& message);
  // After `delay` seconds of game time.
  void SendMessageWithDelay(Message message, float delay);

 private:
  void Awake() override;

  std::map<VoskMessageType, WeakList<IMessageHandle>> subcribers;
};

// Short forms for the bus in use.
void Broadcast(VoskMessageType type, Message::Payload data = {});
void Subscribe(const MessageManager::Receiver& receiver, std::initializer_list<VoskMessageType> types);
void Unsubscribe(const IMessageHandle& receiver, std::initializer_list<VoskMessageType> types);

}  // namespace mg
