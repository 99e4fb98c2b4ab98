/*
 * Serves the embedded interface to the web engine under the own scheme. register_app_scheme
 * declares the scheme before the engine starts. SchemeHandler then answers each request on the app
 * host in one of two ways. It either returns one of two fixed bridge scripts, or looks a file up
 * in the asset table and decompresses it, injecting the policy into the head of every HTML
 * document.
 */
#include "scheme_handler.hpp"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "content_type.hpp"
#include "html_injection.hpp"

namespace quillet::host {
namespace {

QByteArray reply_type(std::string_view path) {
  auto type = content_type_for(path);
  QByteArray out(type.data(), static_cast<qsizetype>(type.size()));
  // HTML gets an explicit UTF-8 charset; every other type goes out as content_type_for gives it.
  if (type == "text/html") out += ";charset=utf-8";
  return out;
}

void reply(QWebEngineUrlRequestJob* job, const QByteArray& type, QByteArray body) {
  // The buffer is a child of the job, so it is freed with the job.
  auto* buffer = new QBuffer(job);
  buffer->setData(std::move(body));
  job->reply(type, buffer);
}

}  // namespace

void register_app_scheme() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // SecureScheme lets the engine treat pages on this scheme as a secure context.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
  QWebEngineUrlScheme::registerScheme(scheme);
}

SchemeHandler::SchemeHandler(AssetTable assets, QByteArray policy, QByteArray bootstrap_js,
                             QObject* parent)
    : QWebEngineUrlSchemeHandler(parent),
      assets_(assets),
      policy_(std::move(policy)),
      bootstrap_js_(std::move(bootstrap_js)) {
  QFile channel_js(":/qtwebchannel/qwebchannel.js");
  // If the resource cannot be opened, the script stays empty and is served as an empty body.
  if (channel_js.open(QIODevice::ReadOnly)) qwebchannel_js_ = channel_js.readAll();
}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  // Only GET and HEAD on the app host are answered; anything else is denied.
  if (url.host() != kAppHost || (job->requestMethod() != "GET" && job->requestMethod() != "HEAD")) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const std::string path = url.path().toStdString();
  // The two bridge scripts are matched before the table, so an asset stored at the same path is
  // never served.
  if (path == kQWebChannelScriptPath)
    return reply(job, "text/javascript;charset=utf-8", qwebchannel_js_);
  if (path == kBootstrapScriptPath)
    return reply(job, "text/javascript;charset=utf-8", bootstrap_js_);

  // Unknown routes fall back to /index.html inside resolve_asset, so UrlNotFound only comes when
  // even that entry is missing.
  const AssetEntry* entry = resolve_asset(assets_, path);
  if (!entry) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  auto bytes = decompress_asset(assets_, *entry);
  if (!bytes) {
    job->fail(QWebEngineUrlRequestJob::RequestFailed);
    return;
  }
  if (is_html_path(entry->path)) *bytes = inject_host_head(*bytes, policy_.toStdString());
  reply(job, reply_type(entry->path), QByteArray::fromStdString(*bytes));
}

}  // namespace quillet::host
