/*
 * Runs each job on a thread in its own list node; the thread marks the node as ended, and a later
 * Start removes it.
 */
#include "services/backend/sender_threads.h"

#include <algorithm>

#include "engine/base/log.h"

namespace mg {

void SenderThreads::Start(std::function<void(std::stop_token)> job) {
  senders_.remove_if([](const Sender& sender) { return sender.ended.load(); });
  Sender& sender = senders_.emplace_back();
  // The reference to `ended` stays good because list nodes do not move, and because the thread,
  // declared after the flag, is joined before the flag is destroyed.
  sender.thread = std::jthread([&ended = sender.ended, job = std::move(job)](std::stop_token stop) {
    log::Guarded("a sender thread", [&] { job(stop); });
    ended = true;
  });
}

bool SenderThreads::IsIdle() const {
  return std::ranges::all_of(senders_, [](const Sender& sender) { return sender.ended.load(); });
}

}  // namespace mg
