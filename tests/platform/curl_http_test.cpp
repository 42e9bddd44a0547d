// HTTP through libcurl against a server on loopback: a reply's body has a limit, whether it is held in
// memory or goes to a file, and a file is whole or absent.
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "platform/desktop/curl_http.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

using testing::HasSubstr;

// Limits in the tests are multiples of this size, so that a body can end exactly on its limit:
// four blocks come to 262144 bytes.
constexpr size_t kBlock = 64 * 1024;
// Has to stay longer than the one second of silence that the impatient request allows, or that
// request would get its answer.
constexpr auto kLate = std::chrono::milliseconds(2500);

const std::string& Block() {
  static const std::string block(kBlock, 'x');
  return block;
}

// Runs a real server on its own thread beside the client under test. The two sides share sent_,
// and the tests send one request at a time, because a single counter serves every stream.
class ThreadedCurlHttpTest : public BaseTest {
 protected:
  ThreadedCurlHttpTest() {
    // "/stream/N" sends N blocks without saying how long it is; "/sized/N" says so first.
    server_.Get(R"(/stream/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      const size_t blocks = std::stoul(request.matches[1]);
      response.set_chunked_content_provider("application/octet-stream",
                                            [this, blocks](size_t, httplib::DataSink& sink) {
                                              // The count includes the call that ends the stream:
                                              // for "/stream/3" calls one to three write a block,
                                              // and the fourth raises sent_ to 4 and finishes.
                                              if (++sent_ <= blocks)
                                                return sink.write(Block().data(), kBlock);
                                              sink.done();
                                              return true;
                                            });
    });
    server_.Get(R"(/sized/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      const size_t blocks = std::stoul(request.matches[1]);
      // The announced length is a whole number of blocks, so writing full blocks ends exactly on
      // it.
      response.set_content_provider(blocks * kBlock, "application/octet-stream",
                                    [this](size_t, size_t, httplib::DataSink& sink) {
                                      ++sent_;
                                      return sink.write(Block().data(), kBlock);
                                    });
    });
    server_.Get("/absent", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("not here", "text/plain");
    });
    // Says nothing for a while, then answers.
    server_.Get("/late", [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(kLate);
      response.set_content("at last", "text/plain");
    });
    // A connection serves a single request, so none stays open between two exchanges.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port. Binding comes before the thread starts, so port_ is known by
    // the time Url needs it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The constructor then waits for the server to run, so that no test sends to it or stops it
    // too early.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ThreadedCurlHttpTest() override {
    // Stopping makes listen_after_bind return. Joining first would wait for ever.
    server_.stop();
    thread_.join();
  }

  HttpResponse Get(const std::string& path, size_t largestBody, const std::string& bodyFile = "") {
    return Send({.url = Url(path), .largestBody = largestBody, .bodyFile = bodyFile});
  }
  HttpResponse Send(HttpRequest request) {
    // A stream's end depends on starting from zero: with 3 left over, "/stream/2" would count to 4
    // and end without a block.
    sent_ = 0;
    return http_.SendAndWait(std::move(request), {});
  }
  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  // Atomic because a server thread raises it while the test's thread reads it.
  std::atomic<size_t> sent_ = 0;  // blocks handed to the socket

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  CurlHttp http_;
};

TEST_F(ThreadedCurlHttpTest, AReplyWithinItsLimitArrivesInMemoryOrInItsFile) {
  // The limit is inclusive: a body of exactly 196608 bytes passes.
  const HttpResponse held = Get("/stream/3", 3 * kBlock);
  ASSERT_TRUE(held.Ok()) << held.error;
  EXPECT_EQ(held.body, std::string(3 * kBlock, 'x'));

  const std::string file = folder.Path() + "/a.png.download";
  const HttpResponse kept = Get("/sized/2", 2 * kBlock, file);
  ASSERT_TRUE(kept.Ok()) << kept.error;
  EXPECT_TRUE(kept.body.empty());
  EXPECT_EQ(ReadFile(file), std::string(2 * kBlock, 'x'));
}

TEST_F(ThreadedCurlHttpTest, ALongerReplyIsGivenUpAsItArrivesAndLeavesNoFile) {
  struct Case {
    const char* path;
    bool toFile;
  };
  const std::string file = folder.Path() + "/b.mp4.download";
  for (const Case& given : {Case{"/stream/4000", false}, Case{"/stream/4000", true},
                            Case{"/sized/4000", false}, Case{"/sized/4000", true}}) {
    SCOPED_TRACE(fmt::format("{} {}", given.path, given.toFile ? "to a file" : "in memory"));
    // The old file tells the cases apart: a download to that path must remove it, while a request
    // held in memory must leave it alone.
    folder.Write("b.mp4.download", "an earlier attempt");
    const HttpResponse response = Get(given.path, 4 * kBlock, given.toFile ? file : "");
    EXPECT_FALSE(response.Ok());
    // The server did start a good reply, but an exchange given up halfway reports no status.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("longer than"));
    EXPECT_TRUE(response.body.empty());
    // The whole reply would be 250 MiB against a limit of four blocks. The wide margin allows for
    // blocks that socket buffers took before the client hung up.
    EXPECT_LT(sent_, 1000u) << "the rest of the reply is not waited for";
    EXPECT_EQ(std::filesystem::exists(file), !given.toFile);
  }
  // Every reply has a limit, also when the caller names none.
  const HttpResponse unnamed = Get("/stream/4000", HttpRequest{}.largestBody);
  EXPECT_THAT(unnamed.error, HasSubstr("longer than"));
}

TEST_F(ThreadedCurlHttpTest, AFailedOrUnwritableDownloadLeavesNoFile) {
  const std::string file = folder.Write("c.png.download", "an earlier attempt");
  const HttpResponse refused = Get("/absent", kBlock, file);
  // A refusal is a complete exchange, so its status is kept, yet neither its text nor the earlier
  // file remains at the path.
  EXPECT_EQ(refused.status, 404);
  EXPECT_FALSE(std::filesystem::exists(file));

  // The directory does not exist. One block is within the limit of two, so the limit cannot be
  // what fails here.
  const HttpResponse unwritable = Get("/stream/1", 2 * kBlock, folder.Path() + "/absent/c.png.download");
  EXPECT_FALSE(unwritable.Ok());
  EXPECT_THAT(unwritable.error, HasSubstr("cannot write"));
}

// A caller that must have the answer, however late, can wait out any silence.
TEST_F(ThreadedCurlHttpTest, ASilenceGivesAnExchangeUpUnlessItsCallerWaitsItOut) {
  HttpRequest impatient{.url = Url("/late"), .longestSilenceSeconds = 1};
  const HttpResponse givenUp = Send(impatient);
  EXPECT_FALSE(givenUp.Ok());
  EXPECT_EQ(givenUp.status, 0);

  // Zero turns the silence limit off, so the answer after 2.5 seconds still counts.
  HttpRequest patient{.url = Url("/late"), .longestSilenceSeconds = 0};
  const HttpResponse answered = Send(patient);
  ASSERT_TRUE(answered.Ok()) << answered.error;
  EXPECT_EQ(answered.body, "at last");
}

}  // namespace
}  // namespace mg
