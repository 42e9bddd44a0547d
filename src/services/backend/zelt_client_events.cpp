/*
 * Collects analytics events on the game thread and sends them in batches from sender threads.
 * AddLogRequestToQueue sends whenever a full batch is waiting, while FlushQueue empties the queue
 * at a pause, partly filled batches included. Both go through SendInBackground, which looks up
 * what the job needs before the thread starts. The thread then writes the JSON and waits for the
 * reply. The queue itself is never touched off the game thread.
 */
#include "services/backend/zelt_client.h"

namespace mg {
namespace {

bool IsOnline() { return Host::Current().Device().IsOnline(); }

}  // namespace

void ZeltClient::AddLogRequestToQueue(EventItem event) {
  // Events that arrive while the device is offline are dropped and not queued.
  if (!IsOnline()) return;
  requestQueue.push_back(std::move(event));
  SendQueue();
}

void ZeltClient::SendQueue() {
  // The loop ends because LogBatchSize stays above 0: it starts at 10, and ProcessLoginInfo takes
  // over positive values only.
  while (std::ssize(requestQueue) >= constants_.LogBatchSize) {
    EventBatch batch = TakeBatch();
    // A batch that finds no token is lost, which needs no thread.
    if (IsLoggedIn()) SendInBackground({std::move(batch)});
  }
}

// No frames run during a pause, so one thread sends the batches one after another by itself.
void ZeltClient::FlushQueue() {
  // Without a token or a connection the events stay queued, for a later batch or pause.
  if (requestQueue.empty() || !IsLoggedIn() || !IsOnline()) return;
  std::vector<EventBatch> batches;
  while (!requestQueue.empty()) batches.push_back(TakeBatch());
  // With 23 events and a LogBatchSize of 10, the thread gets batches of 10, 10 and 3.
  SendInBackground(std::move(batches));
}

EventBatch ZeltClient::TakeBatch() {
  EventBatch batch;
  while (!requestQueue.empty() && std::ssize(batch) < constants_.LogBatchSize) {
    batch.push_back(std::move(requestQueue.front()));
    requestQueue.pop_front();
  }
  return batch;
}

void ZeltClient::SendInBackground(std::vector<EventBatch> batches) {
  const EventRoute route{Service<Http>(), GetRequestResolver(), DomainHelper::Current().GetLogEventUrl()};
  // The job owns its batches and the URL, as the caller's copies are gone when it runs.
  senders_.Start([this, route, batches = std::move(batches)](std::stop_token stop) {
    for (const EventBatch& batch : batches) SendEventBatchBackgroundThread(batch, route, stop);
  });
}

// ---- From here on, a sender thread.

void ZeltClient::SendEventBatchBackgroundThread(const EventBatch& batch, const EventRoute& route,
                                                std::stop_token stop) {
  RequestInfo request(route.url, "POST");
  route.writer.Resolve(request, batch);
  SendRequestAsync(request, route.http, std::move(stop));
}

void ZeltClient::SendRequestAsync(const RequestInfo& requestInfo, Http& http, std::stop_token stop) {
  // Read anew for each batch, so a login that finishes between two batches serves the later one.
  // After a stop request the remaining batches are skipped here.
  const std::string token = session_.Token();
  if (token.empty() || stop.stop_requested()) return;

  const HttpResponse response = http.SendAndWait(requestInfo.ToHttpRequestMessage(token), std::move(stop));
  LogRequestInfo(requestInfo, response.status);
  if (response.Ok()) {
    if (requestInfo.callback) requestInfo.callback(response.body);
  } else if (response.status == HttpResponse::kUnauthorized) {
    // A login starts routines, which belong to the game thread, so this only leaves a request for
    // IETryRelogin to find.
    session_.RequestRelogin();
  } else {
    LogError(response.error);
  }
}

}  // namespace mg
