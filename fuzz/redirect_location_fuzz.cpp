// Fuzzes the judging of a redirect's Location header: whatever a server sends, a redirect that is
// followed leads to https on one of the maker's two hosts at the default port, and still names that
// host once written out and parsed again, so the host checked is the host the request names.
// fuzz-links: halvane_gui
// fuzz-seeds: fuzz/seeds/redirect_location
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/http_client.h"

namespace {

bool OnMakersHost(const QUrl& url) {
  return url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() &&
         (url.port() == -1 || url.port() == 443) &&
         (url.host() == QLatin1String("update.halvane.example") ||
          url.host() == QLatin1String("download.halvane.example"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray location(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QUrl from(QStringLiteral("https://update.halvane.example/ver.txt"));
  const std::optional<QUrl> next = MakerRedirect(from, location);
  if (!next) return 0;
  if (!OnMakersHost(*next)) __builtin_trap();
  const QUrl again = QUrl::fromEncoded(next->toEncoded(), QUrl::StrictMode);
  if (!OnMakersHost(again) || again.host() != next->host()) __builtin_trap();
  return 0;
}
