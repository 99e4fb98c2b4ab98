// Draws the brand mark (a white "Q" ring on coral) into the PNG and ICO icons under
// ui/static/public. Run by hand after changing the mark: node ui/build/make-icons.mjs
import { deflateSync } from "node:zlib";
import { mkdirSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const out = fileURLToPath(new URL("../static/public/", import.meta.url));
const coral = [0xe8, 0x73, 0x6c];

function crc32(buf) {
  let c = ~0;
  for (const b of buf) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

/** size: pixels; inset: share of the edge kept clear (maskable icons need a safe zone); rounded: corner share. */
function drawIcon(size, { inset = 0.18, rounded = 0.22 } = {}) {
  const raw = Buffer.alloc(size * (size * 4 + 1));
  const c = size / 2;
  const outer = size * (0.5 - inset);
  const ring = outer * 0.28;
  const corner = size * rounded;
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      const px = x + 0.5;
      const py = y + 0.5;
      // Rounded square background.
      const dx = Math.max(corner - px, px - (size - corner), 0);
      const dy = Math.max(corner - py, py - (size - corner), 0);
      const inside = corner === 0 || dx * dx + dy * dy <= corner * corner;
      const r = Math.hypot(px - c, py - c);
      const onRing = r <= outer && r >= outer - ring;
      // The tail of the Q: a thick stroke from the ring towards the lower right.
      const t = (px - c + (py - c)) / 2;
      const off = Math.abs(px - c - (py - c)) / Math.SQRT2;
      const onTail = t > outer * 0.35 && t < outer * 0.95 && off < ring * 0.5;
      const white = onRing || onTail;
      const o = y * (size * 4 + 1) + 1 + x * 4;
      if (!inside) continue;
      raw[o] = white ? 255 : coral[0];
      raw[o + 1] = white ? 255 : coral[1];
      raw[o + 2] = white ? 255 : coral[2];
      raw[o + 3] = 255;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;
  header[9] = 6;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

function ico(png, size) {
  const head = Buffer.alloc(22);
  head.writeUInt16LE(0, 0);
  head.writeUInt16LE(1, 2);
  head.writeUInt16LE(1, 4);
  head[6] = size;
  head[7] = size;
  head.writeUInt16LE(1, 10);
  head.writeUInt16LE(32, 12);
  head.writeUInt32LE(png.length, 14);
  head.writeUInt32LE(22, 18);
  return Buffer.concat([head, png]);
}

mkdirSync(`${out}icons`, { recursive: true });
writeFileSync(`${out}icons/icon-192.png`, drawIcon(192));
writeFileSync(`${out}icons/icon-512.png`, drawIcon(512));
writeFileSync(`${out}icons/icon-512-maskable.png`, drawIcon(512, { inset: 0.28, rounded: 0 }));
writeFileSync(`${out}icons/apple-touch-icon.png`, drawIcon(180, { rounded: 0 }));
writeFileSync(`${out}favicon.ico`, ico(drawIcon(32, { inset: 0.12 }), 32));
