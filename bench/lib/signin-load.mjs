// Sign-in load for bench/signin-abuse, from chosen loopback addresses.
//
//   node signin-load.mjs guess   ORIGIN CODE SECONDS ADDRESSES
//     Wrong PINs as fast as the answers come, one loop per address, each
//     guess at the next person of the venue's staff directory (the way that
//     gets the most guesses past per-person limits). Prints JSON counts:
//     evaluated (401: the guess was checked), refused (429), busy (503).
//   node signin-load.mjs signin  ORIGIN CODE PIN SECONDS CLIENTS ADDRESSES
//     CLIENTS loops of right sign-ins spread over ADDRESSES addresses; a loop
//     waits as long as Retry-After says, like the interface, when refused.
import http from "node:http";

const [mode, origin, code, ...rest] = process.argv.slice(2);
const url = new URL(origin);
const address = (i) => `127.0.0.${i + 1}`;

function post(path, body, localAddress, agent) {
  return new Promise((resolve) => {
    const data = JSON.stringify(body);
    const req = http.request(
      {
        host: url.hostname,
        port: url.port,
        path,
        method: "POST",
        localAddress,
        agent,
        headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(data) },
      },
      (res) => {
        res.resume();
        res.on("end", () => resolve({ status: res.statusCode, retryAfter: Number(res.headers["retry-after"] ?? 0) }));
      },
    );
    req.on("error", () => resolve({ status: 0, retryAfter: 0 }));
    req.end(data);
  });
}

function directory() {
  return new Promise((resolve, reject) => {
    http
      .get(`${origin}/api/v1/sv/auth/venues/${code}/staff-directory`, (res) => {
        let text = "";
        res.on("data", (c) => (text += c));
        res.on("end", () => resolve(JSON.parse(text)));
      })
      .on("error", reject);
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const login = "/api/v1/sv/auth/login";

async function guess(seconds, addresses) {
  const people = (await directory()).map((e) => e.staff_id);
  const counts = { evaluated: 0, refused: 0, busy: 0, signed_in: 0, other: 0 };
  const end = Date.now() + seconds * 1000;
  let next = 0;
  const loop = async (i) => {
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    while (Date.now() < end) {
      const staff_id = people[next++ % people.length];
      // No demo member's PIN starts with 9.
      const pin = String(900000 + (next % 100000));
      const { status } = await post(login, { venue_code: code, pin, staff_id }, address(i), agent);
      if (status === 401) counts.evaluated++;
      else if (status === 429) counts.refused++;
      else if (status === 503) counts.busy++;
      else if (status === 200) counts.signed_in++;
      else counts.other++;
    }
    agent.destroy();
  };
  await Promise.all(Array.from({ length: addresses }, (_, i) => loop(i)));
  return counts;
}

async function signin(pin, seconds, clients, addresses) {
  const counts = { signed_in: 0, refused: 0, busy: 0, other: 0 };
  const end = Date.now() + seconds * 1000;
  const loop = async (i) => {
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    while (Date.now() < end) {
      const { status, retryAfter } = await post(login, { venue_code: code, pin }, address(i % addresses), agent);
      if (status === 200) counts.signed_in++;
      else if (status === 429) counts.refused++;
      else if (status === 503) counts.busy++;
      else counts.other++;
      if (status === 429 || status === 503) await sleep(Math.min(retryAfter * 1000, Math.max(0, end - Date.now())));
    }
    agent.destroy();
  };
  await Promise.all(Array.from({ length: clients }, (_, i) => loop(i)));
  return counts;
}

const result =
  mode === "guess"
    ? await guess(Number(rest[0]), Number(rest[1]))
    : await signin(rest[0], Number(rest[1]), Number(rest[2]), Number(rest[3]));
console.log(JSON.stringify(result));
