-- wrk script: sends the bearer token from $TOKEN and prints requests/s, p50, p99.
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TOKEN")

function done(summary, latency, requests)
  local seconds = summary.duration / 1e6
  io.write(string.format("requests/s: %.0f\n", summary.requests / seconds))
  io.write(string.format("p50: %.2f ms\n", latency:percentile(50) / 1000))
  io.write(string.format("p99: %.2f ms\n", latency:percentile(99) / 1000))
  local e = summary.errors
  io.write(string.format("errors: %d non-2xx, %d socket\n", e.status, e.connect + e.read + e.write + e.timeout))
end
