/*
 * Keeps one receiver list per message type and delivers through SendMessage, in which the delayed
 * send and Broadcast also end. The free functions work on the current MessageManager instance.
 */
#include "core/bus/message_manager.h"

#include <typeinfo>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace mg {

void MessageManager::Awake() {
  // A second bus removes its whole node, so subscriptions stay with the first.
  if (!IsInstance()) node().Destroy();
}

void MessageManager::AddSubcriber(VoskMessageType type, Receiver handle) {
  subcribers[type].Add(std::move(handle));
}

void MessageManager::RemoveSubcriber(VoskMessageType type, const IMessageHandle& handle) {
  subcribers[type].Remove(handle);
}

void MessageManager::SendMessage(const Message& message) {
  // One receiver's failure is its own: the others still hear of the news.
  subcribers[message.type].NewestFirst([&](IMessageHandle& receiver) {
    // typeid on the reference gives the receiver's concrete class, so the log tells which one
    // failed.
    log::Guarded(typeid(receiver).name(), [&] { receiver.Handle(message); });
  });
}

void MessageManager::SendMessageWithDelay(Message message, float delay) {
  After(Seconds(delay), [this, message = std::move(message)] { SendMessage(message); });
}

void Broadcast(VoskMessageType type, Message::Payload data) {
  // Needs a live bus, as Subscribe does: only Unsubscribe checks for null.
  MessageManager::Instance()->SendMessage({type, std::move(data)});
}

void Subscribe(const MessageManager::Receiver& receiver, std::initializer_list<VoskMessageType> types) {
  for (const VoskMessageType type : types) MessageManager::Instance()->AddSubcriber(type, receiver);
}

// When the game closes, the bus may go before its receivers.
void Unsubscribe(const IMessageHandle& receiver, std::initializer_list<VoskMessageType> types) {
  if (MessageManager* bus = MessageManager::Instance()) {
    for (const VoskMessageType type : types) bus->RemoveSubcriber(type, receiver);
  }
}

}  // namespace mg
