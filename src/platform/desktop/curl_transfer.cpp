#include "platform/desktop/curl_transfer.h"

namespace mg {
namespace {

constexpr long kLongestSilenceSeconds = 100;
constexpr long kMostRedirects = 5;

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)) {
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
  if (request_.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
}

void CurlTransfer::SetLimits() {
  Set(CURLOPT_NOSIGNAL, 1L);
  // Quitting does not wait for a name lookup that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
  Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  Set(CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
}

void CurlTransfer::SetHeaders() {
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request_.headers) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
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
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    Set(CURLOPT_POSTFIELDS, request_.body.data());
    if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  }
}

size_t CurlTransfer::OnHeader(char* data, size_t, size_t size, void* self) {
  const std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    static_cast<CurlTransfer*>(self)->statusLine_ = line.substr(0, line.find_last_not_of(" \r\n") + 1);
  }
  return size;
}

size_t CurlTransfer::OnBody(char* data, size_t, size_t size, void* self) {
  static_cast<CurlTransfer*>(self)->body_.append(data, size);
  return size;
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{static_cast<int>(status), std::move(body_)};
  if (!response.Ok()) response.error = statusLine_;
  return response;
}

}  // namespace mg
