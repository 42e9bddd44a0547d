/*
 * Sets up one libcurl handle from a request, collects the reply and turns the outcome into an
 * HttpResponse. The constructor applies all options; libcurl then calls OnHeader and OnBody as
 * data arrives, and Keep stores the body in memory or in the request's file. Finish is called once
 * the exchange has ended, and removes the file unless the response is good. Failures met on the
 * way are kept in members, since a callback can tell libcurl only to go on or to stop.
 */
#include "platform/desktop/curl_transfer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mg {
namespace {

constexpr long kMostRedirects = 5;
constexpr mode_t kOwnerOnly = 0600;

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)) {
  if (!request_.bodyFile.empty()) {
    file_ = open(request_.bodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    // The constructor cannot report this, so the error number is kept for Finish.
    if (file_ < 0) fileError_ = errno;
  }
  SetAddress();
  SetLimits();
  SetHeaders();
  SetContent();
  Set(CURLOPT_HEADERFUNCTION, OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, OnBody);
  Set(CURLOPT_WRITEDATA, this);
}

// Certificates are verified, as is libcurl's default.
void CurlTransfer::SetAddress() {
  Set(CURLOPT_URL, request_.url.c_str());
  // Some addresses come from a server's reply, which must not be able to name a local file.
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMostRedirects);
  // An empty proxy name turns off even a proxy set in the environment, which could not reach this
  // machine's own loopback address.
  if (request_.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
}

void CurlTransfer::SetLimits() {
  Set(CURLOPT_NOSIGNAL, 1L);
  // Quitting does not wait for a name lookup that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
  if (request_.longestSilenceSeconds > 0) {
    // Fewer than 1 byte a second, for this many seconds on end, ends the exchange.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, request_.longestSilenceSeconds);
  } else {
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
  }
  // Refuses at once a reply that says it is too long; one that does not say is cut off as it arrives.
  Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.largestBody));
}

void CurlTransfer::SetHeaders() {
  // An empty value removes the header that libcurl may add to larger uploads, and with it the wait
  // for the server's consent.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request_.headers) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  // libcurl does not copy the list, so it is kept as long as the handle.
  headers_.reset(list);
  Set(CURLOPT_HTTPHEADER, list);
}

void CurlTransfer::SetContent() {
  if (!request_.form.empty()) {
    form_.reset(curl_mime_init(Handle()));
    for (const HttpFormPart& field : request_.form) {
      curl_mimepart* part = curl_mime_addpart(form_.get());
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.data.data(), field.data.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
    }
    Set(CURLOPT_MIMEPOST, form_.get());
  } else if (request_.method != "GET") {
    // The size is given because the body may hold zero bytes. The body itself is not copied, so
    // request_ must stay unchanged during the exchange.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    Set(CURLOPT_POSTFIELDS, request_.body.data());
    // POSTFIELDS has already chosen POST; this replaces only the verb and still sends the body.
    if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  }
}

size_t CurlTransfer::OnHeader(char* data, size_t, size_t size, void* self) {
  const std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    // Each redirect brings a status line of its own and the last one stays. "HTTP/1.1 404 Not
    // Found" is kept without its line ending.
    static_cast<CurlTransfer*>(self)->statusLine_ = line.substr(0, line.find_last_not_of(" \r\n") + 1);
  }
  return size;
}

// Anything but `size` makes libcurl end the exchange.
size_t CurlTransfer::OnBody(char* data, size_t, size_t size, void* self) {
  return static_cast<CurlTransfer*>(self)->Keep({data, size}) ? size : 0;
}

bool CurlTransfer::Keep(std::string_view data) {
  // received_ never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
  // received, 10 more bytes pass and 11 are refused.
  if (data.size() > request_.largestBody - received_) {
    tooLarge_ = true;
    return false;
  }
  received_ += data.size();
  if (request_.bodyFile.empty()) {
    body_.append(data);
    return true;
  }
  while (file_ >= 0 && !data.empty()) {
    const ssize_t written = write(file_, data.data(), data.size());
    if (written > 0) {
      // A write may take only part of the data; the loop goes on with the rest.
      data.remove_prefix(written);
    } else if (errno != EINTR) {
      fileError_ = errno;
      return false;
    }
  }
  return file_ >= 0;
}

bool CurlTransfer::CloseFile() {
  if (file_ < 0) return fileError_ == 0;
  if (fdatasync(file_) != 0) fileError_ = errno;
  // file_ becomes -1 before the result is looked at, so a second call closes nothing, and an
  // earlier error is not overwritten.
  if (close(std::exchange(file_, -1)) != 0 && fileError_ == 0) fileError_ = errno;
  return fileError_ == 0;
}

void CurlTransfer::RemoveFile() {
  CloseFile();
  if (!request_.bodyFile.empty()) unlink(request_.bodyFile.c_str());
}

CurlTransfer::~CurlTransfer() {
  // A successful Finish has closed the file, so one still open here belongs to an exchange that
  // was abandoned.
  if (file_ >= 0) RemoveFile();
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
  HttpResponse response;
  // Our own flags come first: when OnBody refuses data, libcurl reports just a write error, which
  // would hide the cause.
  if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = fmt::format("the reply is longer than {} bytes", request_.largestBody);
  } else if (fileError_ != 0 || (result == CURLE_OK && !CloseFile())) {
    response.error = fmt::format("cannot write {}: {}", request_.bodyFile, std::strerror(fileError_));
  } else if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  } else {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response = {static_cast<int>(status), std::move(body_)};
    if (!response.Ok()) response.error = statusLine_;
  }
  if (!response.Ok()) RemoveFile();
  return response;
}

}  // namespace mg
