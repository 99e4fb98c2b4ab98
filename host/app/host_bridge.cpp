/*
 * Serves the interface's calls over the web channel and builds the bootstrap script that turns
 * them into Promises. HTTP is allowed only to the configured service origin, and requests sent
 * with an id can be aborted through in_flight_. Save-dialog choices become handles in handles_,
 * and writeFile reaches only paths it finds there. Quick calls return their envelope directly.
 * http and saveDialog instead emit answered under the call id the script generated, which the
 * script's pending table matches to the waiting Promise.
 */
#include "host_bridge.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>

namespace quillet::host {
namespace {

// Without a value the envelope holds an empty value, which the script resolves as null.
QVariant ok(const QVariant& value = {}) {
  return QVariantMap{{"ok", true}, {"value", value}};
}
QVariant failed(const QString& message) {
  return QVariantMap{{"ok", false}, {"error", message}};
}

// Headers the network stack must set itself.
bool header_allowed(const QByteArray& name) {
  // Names are compared in lower case, so "Cookie" and "COOKIE" are both dropped; an empty name is
  // never set.
  static const QList<QByteArray> kReserved = {
      "host", "content-length", "connection", "transfer-encoding", "upgrade", "keep-alive",
      "te",   "trailer",        "cookie"};
  return !name.isEmpty() && !kReserved.contains(name.toLower());
}

QVariantList header_pairs(const QNetworkReply* reply) {
  QVariantList out;
  for (const auto& [name, value] : reply->rawHeaderPairs())
    out.append(QVariant(QVariantList{QString::fromLatin1(name), QString::fromLatin1(value)}));
  return out;
}

}  // namespace

HostBridge::HostBridge(std::optional<Origin> service_origin, QWidget* dialog_parent,
                       std::function<void(QString)> on_ready, QObject* parent)
    : QObject(parent),
      service_origin_(std::move(service_origin)),
      dialog_parent_(dialog_parent),
      on_ready_(std::move(on_ready)),
      network_(new QNetworkAccessManager(this)) {
  // 3xx replies reach the page as they are instead of being followed, so no request goes to a URL
  // that was not checked against the origin.
  network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void HostBridge::http(const QString& call, const QVariantMap& request) {
  const QString id = request.value("id").toString();
  const QString url_text = request.value("url").toString();
  // The method defaults to GET and is upper-cased, so "post" is accepted as POST.
  const QByteArray method = request.value("method", "GET").toString().toUpper().toLatin1();
  static const QList<QByteArray> kMethods = {"GET",    "POST", "PUT",    "PATCH",
                                             "DELETE", "HEAD", "OPTIONS"};
  if (!kMethods.contains(method))
    return emit answered(call, failed("HTTP method not allowed: " + QString(method)));
  // Without a configured service origin, every request is refused.
  if (!service_origin_ || !url_within_origin(url_text.toStdString(), *service_origin_))
    return emit answered(call,
                         failed("Address not allowed: only the venue service can be reached"));

  QNetworkRequest req(QUrl(url_text, QUrl::StrictMode));
  // Requests always go to the network, cookies from replies are not stored, and a transfer stalled
  // for 120 s is ended.
  req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  req.setTransferTimeout(120000);
  for (const QVariant& pair : request.value("headers").toList()) {
    const QVariantList kv = pair.toList();
    // Malformed pairs and disallowed header names are skipped without an error.
    if (kv.size() != 2) continue;
    const QByteArray name = kv[0].toString().toLatin1();
    if (header_allowed(name)) req.setRawHeader(name, kv[1].toString().toUtf8());
  }
  QByteArray body;
  // A missing or null body sends none; a body that is not Base64 fails the call before anything is
  // sent.
  if (const QVariant b = request.value("body"); b.isValid() && !b.isNull()) {
    auto decoded = QByteArray::fromBase64Encoding(b.toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return emit answered(call, failed("The request body is not Base64"));
    body = *decoded;
  }

  QNetworkReply* reply = network_->sendCustomRequest(req, method, body);
  // A repeated id replaces the earlier reply in the map, so only the latest can be aborted.
  if (!id.isEmpty()) in_flight_.insert(id, reply);
  connect(reply, &QNetworkReply::finished, this, [this, reply, call, id] {
    // The equality check stops an earlier reply with the same id from removing a later one's
    // entry.
    if (!id.isEmpty() && in_flight_.value(id) == reply) in_flight_.remove(id);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An aborted reply reports "Request aborted". A reply with no HTTP status reports the network
    // error. Any status, 4xx and 5xx included, resolves with status, headers and a Base64 body.
    if (reply->error() == QNetworkReply::OperationCanceledError)
      emit answered(call, failed("Request aborted"));
    else if (!status.isValid())
      emit answered(call, failed(reply->errorString()));
    else
      emit answered(call,
                    ok(QVariantMap{{"status", status.toInt()},
                                   {"headers", header_pairs(reply)},
                                   {"body", QString::fromLatin1(reply->readAll().toBase64())}}));
    reply->deleteLater();
  });
}

QVariant HostBridge::abort(const QString& id) {
  // Unknown or finished ids still answer ok; a reply already deleted leaves a null pointer and is
  // skipped.
  if (auto reply = in_flight_.take(id); reply) reply->abort();
  return ok();
}

void HostBridge::saveDialog(const QString& call, const QVariantMap& options) {
  auto* dialog = new QFileDialog(dialog_parent_, options.value("title").toString());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
  // Only the base name: the page must not steer where the file lands.
  dialog->selectFile(QFileInfo(options.value("defaultName").toString()).fileName());
  QStringList filters;
  // For example, {name: "CSV", extensions: ["csv"]} becomes "CSV (*.csv)". Filters without
  // extensions are left out, and "All files" is added only when some filter remains.
  for (const QVariant& f : options.value("filters").toList()) {
    const QVariantMap filter = f.toMap();
    QStringList patterns;
    for (const QVariant& ext : filter.value("extensions").toList())
      patterns << "*." + ext.toString();
    if (!patterns.isEmpty())
      filters << filter.value("name").toString() + " (" + patterns.join(' ') + ")";
  }
  if (!filters.isEmpty()) {
    filters << tr("All files (*)");
    dialog->setNameFilters(filters);
  }

  // A cancelled dialog resolves with null rather than failing. An accepted one returns a handle
  // from handles_, never the path itself.
  connect(dialog, &QFileDialog::finished, this, [this, dialog, call](int result) {
    const QStringList files = dialog->selectedFiles();
    if (result == QDialog::Accepted && !files.isEmpty())
      emit answered(call, ok(QString::fromStdString(handles_.issue(files.first().toStdString()))));
    else
      emit answered(call, ok(QVariant::fromValue(nullptr)));
  });
  dialog->open();
}

QVariant HostBridge::writeFile(const QString& handle, const QString& base64) {
  // Only a handle issued by the save dialog resolves to a path.
  auto path = handles_.path_for(handle.toStdString());
  if (!path) return failed("This file was not chosen in the save dialog");
  auto bytes =
      QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes) return failed("The file content is not Base64");
  // Written beside the target and renamed over it, so a failure never
  // leaves a half-written file where an older one was.
  QSaveFile file(QString::fromStdString(*path));
  // A short write counts as a failure; commit does the rename.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.decoded) != bytes.decoded.size() ||
      !file.commit())
    return failed("Could not write " + QString::fromStdString(*path) + ": " + file.errorString());
  return ok();
}

QVariant HostBridge::ready(const QString& route) {
  // on_ready_ may be empty; the call answers ok either way.
  if (on_ready_) on_ready_(route);
  return ok();
}

QByteArray bootstrap_script(const QString& version, const QString& service_origin,
                            const QString& menu_origin) {
  // The version and origins are embedded as compact JSON literals inside the script.
  const QJsonObject info{
      {"version", version}, {"serviceOrigin", service_origin}, {"menuOrigin", menu_origin}};
  const QByteArray info_json = QJsonDocument(info).toJson(QJsonDocument::Compact);
  // The script wraps each bridge call in a Promise. direct calls settle through the channel's
  // return callback, while deferred calls pass a fresh numeric call id first and settle when
  // answered carries that id. window.__QUILLET_HOST__ is frozen, non-writable and
  // non-configurable, so the page cannot replace it.
  return R"JS((function () {
  "use strict";
  var info = )JS" +
         info_json + R"JS(;
  var pending = {};
  var nextCall = 0;
  var channel = new Promise(function (resolve) {
    new QWebChannel(qt.webChannelTransport, function (ch) {
      var raw = ch.objects.host;
      raw.answered.connect(function (call, answer) {
        var settle = pending[call];
        delete pending[call];
        if (settle) settle(answer);
      });
      resolve(raw);
    });
  });
  function settleWith(name, resolve, reject) {
    return function (answer) {
      if (answer && answer.ok) resolve(answer.value === undefined ? null : answer.value);
      else reject(new Error(answer && answer.error ? answer.error : "host call failed: " + name));
    };
  }
  // Answered at once, through the channel's callback.
  function direct(name) {
    return function () {
      var args = Array.prototype.slice.call(arguments);
      return channel.then(function (raw) {
        return new Promise(function (resolve, reject) {
          raw[name].apply(raw, args.concat([settleWith(name, resolve, reject)]));
        });
      });
    };
  }
  // Answered later through the `answered` signal, under a call id.
  function deferred(name) {
    return function () {
      var args = Array.prototype.slice.call(arguments);
      return channel.then(function (raw) {
        return new Promise(function (resolve, reject) {
          var call = String(++nextCall);
          pending[call] = settleWith(name, resolve, reject);
          raw[name].apply(raw, [call].concat(args));
        });
      });
    };
  }
  var host = Object.freeze({
    http: deferred("http"), abort: direct("abort"), saveDialog: deferred("saveDialog"),
    writeFile: direct("writeFile"), ready: direct("ready")
  });
  var bridge = channel.then(function () { return host; });
  Object.defineProperty(window, "__QUILLET_HOST__", {
    value: Object.freeze({ version: info.version, serviceOrigin: info.serviceOrigin,
                           menuOrigin: info.menuOrigin, bridge: bridge }),
    writable: false, configurable: false, enumerable: false
  });
})();
)JS";
}

}  // namespace quillet::host
