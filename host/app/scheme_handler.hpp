#pragma once
#include <QByteArray>
#include <QWebEngineUrlSchemeHandler>

#include "asset_table.hpp"

namespace quillet::host {

inline constexpr char kScheme[] = "quillet";
inline constexpr char kAppHost[] = "app";

// Serves the embedded interface at quillet://app/, with the policy and the
// bridge scripts injected into every HTML document.
class SchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
 public:
  SchemeHandler(AssetTable assets, QByteArray policy, QByteArray bootstrap_js,
                QObject* parent = nullptr);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  AssetTable assets_;
  QByteArray policy_;
  QByteArray bootstrap_js_;
  QByteArray qwebchannel_js_;
};

// Registers the scheme with the engine; must run before the application object exists.
void register_app_scheme();

}  // namespace quillet::host
