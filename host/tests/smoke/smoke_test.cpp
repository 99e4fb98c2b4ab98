// Starts the real window offscreen on the built interface against a real
// venue service, and looks at what it shows.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString env(const char* name) {
  return qEnvironmentVariable(name);
}

struct HostRun {
  int exit_code = -1;
  QString out, err;
  QJsonObject eval(int n) const {
    for (const QString& line : out.split('\n'))
      if (line.startsWith(QString("eval %1: ").arg(n)))
        return QJsonDocument::fromJson(line.mid(line.indexOf(':') + 2).toUtf8()).object();
    return {};
  }
};

// Share of pixels that differ from the most common colour: 0 for a blank picture.
double detail_share(const QString& png) {
  QImage image(png);
  if (image.isNull()) return 0;
  QHash<QRgb, int> counts;
  int total = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2, ++total) ++counts[image.pixel(x, y)];
  int top = 0;
  for (int c : counts) top = std::max(top, c);
  return total ? 1.0 - static_cast<double>(top) / total : 0;
}

// The catalogue text of a dotted key, from the interface's sources.
QString catalogue_text(const QString& locale, const QString& key) {
  for (const QString& file :
       {QString("ui/i18n/%1.json").arg(locale), QString("ui/i18n/extra/%1.json").arg(locale)}) {
    QFile f(QDir(env("QUILLET_UI_DIST")).filePath("../../" + file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
    if (obj.contains(key)) return obj.value(key).toString();
    QJsonValue v = obj;
    for (const QString& part : key.split('.')) v = v.toObject().value(part);
    if (v.isString()) return v.toString();
  }
  return {};
}

class HostSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* var : {"QUILLET_DESKTOP", "QUILLET_SERVICE_BIN", "QUILLET_UI_DIST"})
      ASSERT_FALSE(env(var).isEmpty()) << var << " is not set (run through ctest)";
    ASSERT_TRUE(QFile::exists(env("QUILLET_SERVICE_BIN"))) << "build the venue service first";
    ASSERT_TRUE(QFile::exists(env("QUILLET_UI_DIST") + "/index.html"))
        << "build the interface first";
    ASSERT_TRUE(dir_.isValid());

    QProcessEnvironment service_env = QProcessEnvironment::systemEnvironment();
    service_env.insert("QUILLET_DB", dir_.filePath("demo.db"));
    service_env.insert("QUILLET_LISTEN", "127.0.0.1:0");
    QProcess demo;
    demo.setProcessEnvironment(service_env);
    demo.setWorkingDirectory(dir_.path());
    demo.start(env("QUILLET_SERVICE_BIN"), {"demo"});
    ASSERT_TRUE(demo.waitForFinished(120000)) << "quillet-service demo did not finish";
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();

    service_.setProcessEnvironment(service_env);
    service_.setWorkingDirectory(dir_.path());
    service_.start(env("QUILLET_SERVICE_BIN"), {"serve"});
    ASSERT_TRUE(service_.waitForStarted());
    QByteArray first_line;
    for (int i = 0; i < 300 && !first_line.contains('\n'); ++i) {
      service_.waitForReadyRead(100);
      first_line += service_.readAllStandardOutput();
    }
    const QString line = QString::fromUtf8(first_line).section('\n', 0, 0).trimmed();
    ASSERT_TRUE(line.startsWith("listening on http://")) << line.toStdString();
    origin_ = line.mid(QString("listening on ").size());
  }

  void TearDown() override {
    service_.terminate();
    if (!service_.waitForFinished(5000)) service_.kill();
  }

  HostRun run_host(const QStringList& args) {
    QProcessEnvironment host_env = QProcessEnvironment::systemEnvironment();
    host_env.insert("QT_QPA_PLATFORM", "offscreen");
    // One profile for every run of this test: storage must carry over.
    host_env.insert("XDG_DATA_HOME", dir_.filePath("data"));
    host_env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
    host_env.insert("XDG_CACHE_HOME", dir_.filePath("cache"));
    QProcess host;
    host.setProcessEnvironment(host_env);
    host.start(env("QUILLET_DESKTOP"), QStringList{"--service-origin", origin_} + args);
    HostRun run;
    if (!host.waitForFinished(60000)) host.kill(), host.waitForFinished();
    run.exit_code = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.out = QString::fromUtf8(host.readAllStandardOutput());
    run.err = QString::fromUtf8(host.readAllStandardError());
    return run;
  }

  QString keep_picture(const QString& name) {
    const QString dir =
        env("QUILLET_SMOKE_PICTURES").isEmpty() ? dir_.path() : env("QUILLET_SMOKE_PICTURES");
    return QDir(dir).filePath(name);
  }

  QTemporaryDir dir_;
  QProcess service_;
  QString origin_;
};

TEST_F(HostSmoke, SignInRequestThroughTheBridgeThenEnglishAfterReload) {
  // 1. The sign-in page shows; one request goes through the bridge, and an
  //    address outside the venue service is refused.
  const QString signin_png = keep_picture("host-smoke-signin.png");
  const char* bridge_request = R"JS(
    const info = window.__QUILLET_HOST__;
    const host = await info.bridge;
    const login = await host.http({ id: "smoke-login", method: "POST",
      url: info.serviceOrigin + "/api/v1/sv/auth/login",
      headers: [["Content-Type", "application/json"]],
      body: btoa(JSON.stringify({ venue_code: "DEMO", pin: "111111" })) });
    const answer = JSON.parse(atob(login.body));
    let refused = "";
    try {
      await host.http({ id: "smoke-elsewhere", method: "GET", url: "http://127.0.0.1:9/x", headers: [], body: null });
    } catch (e) { refused = e.message; }
    let forgedWrite = "";
    try { await host.writeFile("0123456789abcdef0123456789abcdef", btoa("x")); } catch (e) { forgedWrite = e.message; }
    const slow = host.http({ id: "smoke-abort", method: "GET", url: info.serviceOrigin + "/api/v1/sv/auth/me",
                             headers: [], body: null });
    await host.abort("smoke-abort");
    let aborted = "";
    try { await slow; aborted = "answered"; } catch (e) { aborted = e.message; }
    // The engine's CSS: placeholders must not look typed and rotations must turn, also where the
    // engine lacks color-mix() and the individual transform properties (Chromium 102 in Qt 6.4).
    // This engine computes no style for ::placeholder, so the placeholder colour is the last
    // `::placeholder` colour that the engine itself parsed under conditions that hold here.
    const placeholderColours = [];
    const walk = (rules, holds) => {
      for (const rule of rules) {
        if (rule instanceof CSSSupportsRule) walk(rule.cssRules, holds && CSS.supports(rule.conditionText));
        else if (rule instanceof CSSMediaRule) walk(rule.cssRules, holds && matchMedia(rule.media.mediaText).matches);
        else if (rule.cssRules) walk(rule.cssRules, holds);
        else if (holds && rule.selectorText === "::placeholder" && rule.style.color) placeholderColours.push(rule.style.color);
      }
    };
    for (const sheet of document.styleSheets) walk(sheet.cssRules, true);
    const input = document.querySelector('[data-testid="venue-code"]');
    const probe = document.createElement("div");
    probe.className = "-rotate-90";
    document.body.append(probe);
    probe.style.color = placeholderColours[placeholderColours.length - 1] || "";
    const css = { colorMix: CSS.supports("color", "color-mix(in lab, red, red)"),
                  transformProperties: CSS.supports("translate", "0"),
                  typed: getComputedStyle(input).color,
                  placeholder: getComputedStyle(probe).color,
                  rotated: getComputedStyle(probe).transform.replace(/-?[\d.e-]+/g, (n) => String(Math.round(Number(n)))) };
    probe.remove();
    return { status: login.status, forgedWrite, aborted, token: typeof answer.access_token === "string" && answer.access_token.length > 10,
             role: answer.staff ? answer.staff.role : null, refused, route: location.pathname,
             ready: document.documentElement.dataset.ready || "", text: document.body.innerText, css };
  )JS";
  HostRun first = run_host({"--screenshot", signin_png, "--eval-after-ready", bridge_request});
  ASSERT_EQ(first.exit_code, 0) << first.err.toStdString();
  const QJsonObject result = first.eval(1);
  ASSERT_TRUE(result.value("ok").toBool()) << first.out.toStdString();
  const QJsonObject value = result.value("value").toObject();
  EXPECT_EQ(value.value("status").toInt(), 200);
  EXPECT_TRUE(value.value("token").toBool());
  EXPECT_EQ(value.value("role").toString(), "owner");
  EXPECT_TRUE(value.value("refused").toString().contains("not allowed"))
      << value.value("refused").toString().toStdString();
  EXPECT_EQ(value.value("ready").toString(), "true");
  EXPECT_EQ(value.value("forgedWrite").toString(), "This file was not chosen in the save dialog");
  EXPECT_EQ(value.value("aborted").toString(), "Request aborted");
  EXPECT_GT(detail_share(signin_png), 0.005) << "blank picture: " << signin_png.toStdString();
  const QString german_text = value.value("text").toString();
  const QJsonObject css = value.value("css").toObject();
  EXPECT_NE(css.value("placeholder").toString(), css.value("typed").toString())
      << "a placeholder in the typed text's colour; engine has color-mix(): "
      << css.value("colorMix").toBool();
  EXPECT_EQ(css.value("rotated").toString(), "matrix(0, -1, 1, 0, 0, 0)")
      << "engine has translate and rotate: " << css.value("transformProperties").toBool();

  // 2. English chosen in the page, reload: the catalogue loads inside the host.
  const QString english_png = keep_picture("host-smoke-english.png");
  HostRun second =
      run_host({"--screenshot", english_png, "--eval-after-ready",
                "localStorage.setItem('qlt_locale', 'en'); setTimeout(() => location.reload(), 0);",
                "--eval-after-ready",
                "return { lang: document.documentElement.lang, text: document.body.innerText };"});
  ASSERT_EQ(second.exit_code, 0) << second.err.toStdString();
  const QJsonObject english = second.eval(2).value("value").toObject();
  const QString english_text = english.value("text").toString();
  EXPECT_NE(english_text, german_text);
  const QString expected = catalogue_text("en", "auth.loginCodePrompt");
  const QString german = catalogue_text("de", "auth.loginCodePrompt");
  ASSERT_FALSE(expected.isEmpty()) << "no English text for auth.loginCodePrompt in the catalogue";
  EXPECT_TRUE(english_text.contains(expected)) << english_text.toStdString();
  if (german != expected) {
    EXPECT_TRUE(german_text.contains(german)) << german_text.toStdString();
  }
  EXPECT_GT(detail_share(english_png), 0.005);
}

}  // namespace
