// @vitest-environment node
import { describe, expect, it } from "vitest";
import { addTransformFallbacks, legacyCssProblems, styleRules } from "./legacyCss.mjs";

// Shapes as Tailwind and the minifier write them.
const guard = "@supports (color:color-mix(in lab, red, red))";
const placeholder = `@layer base{@supports (not ((-webkit-appearance:-apple-pay-button))) or (contain-intrinsic-size:1px){::placeholder{color:currentColor}${guard}{::placeholder{color:color-mix(in oklab, currentcolor 50%, transparent)}}}}`;

describe("style rules of a built sheet", () => {
  it("keeps enclosing at-rules, declarations around nested rules, strings and no comments", () => {
    const rules = styleRules(
      `@layer a,b;@layer a{/* x{y} */.q{content:"}{";color:red}@media (min-width:768px){.r{margin:0}}}.s{color:blue;.t{x:1}gap:2px}`,
    );
    expect(rules.map((r) => [r.selector, r.context, r.declarations])).toEqual([
      [
        ".q",
        ["@layer a"],
        [
          { property: "content", value: '"}{"' },
          { property: "color", value: "red" },
        ],
      ],
      [".r", ["@layer a", "@media (min-width:768px)"], [{ property: "margin", value: "0" }]],
      [".t", [], [{ property: "x", value: "1" }]],
      [
        ".s",
        [],
        [
          { property: "color", value: "blue" },
          { property: "gap", value: "2px" },
        ],
      ],
    ]);
  });
});

describe("what Chromium 102 would get wrong", () => {
  it.each([
    [
      "color-mix() alone",
      `.a{color:color-mix(in oklab, var(--x) 50%, transparent)}`,
      ["color-mix() without a fallback"],
    ],
    [
      "color-mix() after a plain colour in its rule",
      `.a{color:#0006;color:color-mix(in oklab, red 40%, transparent)}`,
      [],
    ],
    [
      "a guarded tint with its fallback",
      `@layer u{.a{background-color:#0006}${guard}{.a{background-color:color-mix(in oklab, var(--color-black) 40%, transparent)}}}`,
      [],
    ],
    [
      "a guarded tint whose fallback sits in another layer",
      `.a{background-color:#0006}@layer u{${guard}{.a{background-color:color-mix(in oklab, var(--c) 40%, transparent)}}}`,
      ["color-mix() without a fallback"],
    ],
    ["the placeholder falling back to the full text colour", placeholder, ["is opaque (currentColor)"]],
    [
      "the placeholder with an old-engine colour after it",
      `${placeholder}@layer base{@supports not (color:color-mix(in lab, red, red)){::placeholder{color:var(--text-muted)}}}`,
      [],
    ],
    ["oklch() without a fallback", `.a{color:oklch(70% .1 20)}`, ["oklch() without a fallback"]],
    [
      "theme colours in lab() behind their hex values",
      `@layer theme{:root{--c:#fef2f2}@supports (color:lab(0% 0 0)){:root{--c:lab(96% 8 3)}}}`,
      [],
    ],
    ["translate without its twin", `.a{translate:var(--x) var(--y)}`, ["translate without a transform"]],
    ["rotate without its twin", `@layer u{.b{rotate:90deg}}`, ["rotate without a transform"]],
    ["rotate in keyframes", `@keyframes s{to{rotate:90deg}}`, []],
  ])("%s", (_case, css, expected) => {
    const problems = legacyCssProblems(css);
    expect(problems).toHaveLength(expected.length);
    expected.forEach((text, i) => expect(problems[i]).toContain(text));
  });
});

describe("transform twins", () => {
  it("follow each rule in its own context, for old engines only, and satisfy the check", () => {
    const css = `@media (min-width:768px){.a{--x:1px;translate:var(--x) var(--y);rotate:-90deg}}.b{rotate:x 45deg}@keyframes k{to{rotate:90deg}}`;
    const out = addTransformFallbacks(css);
    expect(out).toBe(
      `@media (min-width:768px){.a{--x:1px;translate:var(--x) var(--y);rotate:-90deg}@supports not (translate:0){.a{transform:translate(var(--x),var(--y)) rotate(-90deg)}}}.b{rotate:x 45deg}@keyframes k{to{rotate:90deg}}`,
    );
    // An axis rotation has no plain twin, and the check says so rather than passing it.
    expect(legacyCssProblems(out)).toEqual([expect.stringContaining(".b { rotate: x 45deg }")]);
  });
});
