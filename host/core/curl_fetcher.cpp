/*
 * Implements CurlFetcher::get with libcurl. Each call runs one blocking GET with an Accept header,
 * collecting the body into a Transfer that the write and progress callbacks share. The write
 * callback enforces the size limit, and the progress callback polls the cancel function. get turns
 * the outcome into an HttpResponse with status and body, or into a FetchError with a message.
 */
#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "http_fetcher.hpp"

namespace quillet::host {
namespace {

struct Transfer {
  std::string body;
  std::size_t limit;
  bool too_large = false;
  // Points at the fetcher's own function, which outlives the transfer.
  const std::function<bool()>* cancelled;
};

size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Returning fewer bytes than offered makes libcurl abort with a write error; too_large records
  // the reason.
  if (t->body.size() + n > t->limit) {
    t->too_large = true;
    return 0;
  }
  t->body.append(data, n);
  return n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // An empty cancel function means never cancelled; a nonzero return aborts the transfer with
  // CURLE_ABORTED_BY_CALLBACK.
  return (*t->cancelled && (*t->cancelled)()) ? 1 : 0;
}

}  // namespace

CurlFetcher::CurlFetcher(std::string user_agent, std::size_t max_body_bytes,
                         std::function<bool()> cancelled)
    : user_agent_(std::move(user_agent)),
      max_body_bytes_(max_body_bytes),
      cancelled_(std::move(cancelled)) {
  static std::once_flag once;
  // curl_global_init is not thread-safe, so it runs once per process however many fetchers are
  // made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::variant<HttpResponse, FetchError> CurlFetcher::get(const std::string& url,
                                                        const std::string& accept) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return FetchError{"could not start an HTTP request"};
  std::string accept_header = "Accept: " + accept;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(nullptr, accept_header.c_str()), curl_slist_free_all);
  Transfer transfer{{}, max_body_bytes_, false, &cancelled_};
  char error[CURL_ERROR_SIZE] = {};

  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  // Only HTTP and HTTPS are allowed, for the first request and for every redirect, with at most
  // five redirects.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_USERAGENT, user_agent_.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 15L);
  // A transfer slower than 1 byte per second for 60 seconds is abandoned.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
  // NOSIGNAL keeps libcurl from using signals for its timeouts, as is needed when it runs off the
  // main thread.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
  // The progress callback is only called while NOPROGRESS is off.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

  CURLcode rc = curl_easy_perform(h);
  // This is checked before rc, since an over-large body also surfaces as a write error.
  if (transfer.too_large) return FetchError{"the answer from " + url + " is larger than allowed"};
  if (rc == CURLE_ABORTED_BY_CALLBACK) return FetchError{"cancelled"};
  if (rc != CURLE_OK)
    return FetchError{error[0] ? std::string(error) : std::string(curl_easy_strerror(rc))};
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // Any HTTP status, 404 or 500 included, comes back as a response; only transport failures become
  // errors.
  return HttpResponse{status, std::move(transfer.body)};
}

}  // namespace quillet::host
