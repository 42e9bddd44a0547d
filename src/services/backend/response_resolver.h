// Turns the backend's replies into the type that the caller expects: text, or any JSON record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/record.h"
#include "services/backend/login_info.h"

namespace mg {

struct MailBoxItem {
  bool read = false;
  bool used = false;
  std::string metaData;

  RECORD(read, used, metaData)
};
using MailBox = std::vector<MailBoxItem>;

// Reads one reply into a T. An empty optional means that the reply held no value; bytes that
// cannot be read come out as an exception, which ZeltSerializer::Deserialize catches.
template <class T>
struct IResponseFormatter {
  // Throws when the bytes are not a T.
  virtual std::optional<T> Deserialize(std::string_view bytes) const = 0;

 protected:
  // Protected and not virtual: formatters are handed out by reference and cannot be deleted
  // through this interface.
  ~IResponseFormatter() = default;
};

struct StringFormatter final : IResponseFormatter<std::string> {
  std::optional<std::string> Deserialize(std::string_view bytes) const override;
};

template <class T>
struct JsonFormatter final : IResponseFormatter<T> {
  std::optional<T> Deserialize(std::string_view bytes) const override {
    // An empty body never reaches the parser. For a login this becomes the missing reply that
    // ProcessLoginInfo handles.
    return bytes.empty() ? std::nullopt : std::optional(FromJson<T>(bytes));
  }
};

struct MailBoxItemFormatter final : IResponseFormatter<MailBox> {
  std::optional<MailBox> Deserialize(std::string_view bytes) const override;
};

// The formatters that depend on the backend's format.
struct IZeltResponseResolver {
  virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
  virtual const IResponseFormatter<MailBox>& GetMailBoxResponseFormatter() const = 0;

 protected:
  ~IZeltResponseResolver() = default;
};

// The formatters are members, so the references it returns are good for as long as this object
// lives.
class JsonResonseResolver final : public IZeltResponseResolver {
 public:
  const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const override { return login_; }
  const IResponseFormatter<MailBox>& GetMailBoxResponseFormatter() const override { return mailBox_; }

 private:
  JsonFormatter<LoginResponse> login_;
  MailBoxItemFormatter mailBox_;
};

// Picks the formatter for a type at compile time. The login and the mailbox go to the backend's
// own resolver; a std::string is passed on as it is, and other types are read as JSON records.
class ResponseResolver {
 public:
  // Keeps a reference, so the given resolver must outlive this object. That makes it cheap enough
  // for ZeltClient to build one for each reply.
  explicit ResponseResolver(const IZeltResponseResolver& resolver) : resolver_(resolver) {}

  template <class T>
  const IResponseFormatter<T>& GetFormatter() const {
    if constexpr (std::is_same_v<T, LoginResponse>) {
      return resolver_.GetLoginResponseFormatter();
    } else if constexpr (std::is_same_v<T, MailBox>) {
      return resolver_.GetMailBoxResponseFormatter();
    } else {
      // One static formatter for each T. It has no state, so callers can share it, and the
      // reference stays good after this ResponseResolver is gone.
      static const std::conditional_t<std::is_same_v<T, std::string>, StringFormatter, JsonFormatter<T>>
          plain;
      return plain;
    }
  }

 private:
  const IZeltResponseResolver& resolver_;
};

namespace ZeltSerializer {

void ReportFailure(const std::type_info& type, std::string_view error);

// A reply that cannot be read is logged and gives nothing.
template <class T>
std::optional<T> Deserialize(std::string_view bytes, const ResponseResolver& responseResolver) {
  // The exception stops here, so the caller's reply callback still runs and is given nullopt.
  try {
    return responseResolver.GetFormatter<T>().Deserialize(bytes);
  } catch (const std::exception& error) {
    ReportFailure(typeid(T), error.what());
    return std::nullopt;
  }
}

}  // namespace ZeltSerializer
}  // namespace mg
