#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

#include "handle_registry.hpp"
#include "origin_guard.hpp"

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace quillet::host {

// The one object the interface reaches over the web channel, published as
// `host`. Every answer is an envelope {ok, value} or {ok: false, error}; the
// bootstrap script turns it into a resolved or rejected Promise. Answers that
// take time (HTTP, the save dialog) arrive later through `answered` under the
// call id the script chose, because this engine's channel has no Promises.
class HostBridge : public QObject {
  Q_OBJECT
 public:
  HostBridge(std::optional<Origin> service_origin, QWidget* dialog_parent,
             std::function<void(QString)> on_ready, QObject* parent = nullptr);

  Q_INVOKABLE void http(const QString& call, const QVariantMap& request);
  Q_INVOKABLE QVariant abort(const QString& id);
  Q_INVOKABLE void saveDialog(const QString& call, const QVariantMap& options);
  Q_INVOKABLE QVariant writeFile(const QString& handle, const QString& base64);
  Q_INVOKABLE QVariant ready(const QString& route);

 signals:
  void answered(const QString& call, const QVariant& answer);

 private:
  std::optional<Origin> service_origin_;
  QPointer<QWidget> dialog_parent_;
  std::function<void(QString)> on_ready_;
  QNetworkAccessManager* network_;
  QHash<QString, QPointer<QNetworkReply>> in_flight_;
  HandleRegistry handles_;
};

// The script served as /__host/bootstrap.js: defines window.__QUILLET_HOST__.
QByteArray bootstrap_script(const QString& version, const QString& service_origin,
                            const QString& menu_origin);

}  // namespace quillet::host
