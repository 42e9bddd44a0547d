// One HTTP exchange as a libcurl handle, together with everything that the handle points into.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string_view>

#include "platform/http.h"

namespace mg {

class CurlTransfer {
 public:
  explicit CurlTransfer(HttpRequest request);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  // An exchange abandoned before its end leaves no file behind.
  ~CurlTransfer();

  CURL* Handle() const { return handle_.get(); }
  // The outcome, once libcurl has ended the exchange with `result`.
  HttpResponse Finish(CURLcode result);

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(Handle(), option, value);
  }
  void SetAddress();
  void SetLimits();
  void SetHeaders();
  void SetContent();
  static size_t OnHeader(char* data, size_t, size_t size, void* self);
  static size_t OnBody(char* data, size_t, size_t size, void* self);
  bool Keep(std::string_view data);
  // Closes the body's file; false when what it holds cannot be trusted to be on the disk.
  bool CloseFile();
  void RemoveFile();

  HttpRequest request_;
  std::string statusLine_;
  std::string body_;
  size_t received_ = 0;
  bool tooLarge_ = false;
  int file_ = -1;
  int fileError_ = 0;  // why the body's file cannot be written
  Owned<curl_slist> headers_{nullptr, curl_slist_free_all};
  Owned<curl_mime> form_{nullptr, curl_mime_free};
  Owned<CURL> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace mg
