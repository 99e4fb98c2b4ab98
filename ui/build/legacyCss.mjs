// The desktop window's engine is Chromium 102 (Qt 6.4). The build's CSS targets it, but two
// things cannot be lowered by the minifier: `color-mix()` over variables or `currentcolor`
// (Tailwind guards those with `@supports` and a fallback, which this file checks), and the
// individual transform properties `translate` and `rotate` (Chromium 104), which get a
// `transform` twin for engines without them.

/**
 * @typedef {{ property: string, value: string }} Declaration
 * @typedef {{ selector: string, context: string[], declarations: Declaration[], end: number }} StyleRule
 */

/** Splits at a separator outside parentheses and quotes. */
function splitTopLevel(text, separator) {
  const parts = [];
  let depth = 0;
  let quote = "";
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quote) {
      if (c === "\\") i++;
      else if (c === quote) quote = "";
    } else if (c === '"' || c === "'") quote = c;
    else if (c === "(") depth++;
    else if (c === ")") depth--;
    else if (c === separator && depth === 0) {
      parts.push(text.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  return parts;
}

function declarationsOf(text) {
  return splitTopLevel(text, ";")
    .map((part) => {
      const colon = part.indexOf(":");
      return colon < 0 ? null : { property: part.slice(0, colon).trim(), value: part.slice(colon + 1).trim() };
    })
    .filter((d) => d !== null && d.property !== "");
}

/**
 * The style rules of a style sheet in source order, each with its enclosing at-rules (outermost
 * first) and the offset just after its closing brace. Comments are dropped; strings are kept whole.
 * @param {string} css
 * @returns {StyleRule[]}
 */
export function styleRules(css) {
  /** @type {StyleRule[]} */
  const rules = [];
  /** @type {{ prelude: string, declarations: string }[]} */
  const open = [];
  let text = "";
  for (let i = 0; i < css.length; i++) {
    const c = css[i];
    if (c === "/" && css[i + 1] === "*") {
      const close = css.indexOf("*/", i + 2);
      i = close < 0 ? css.length : close + 1;
    } else if (c === '"' || c === "'") {
      let j = i + 1;
      while (j < css.length && css[j] !== c) j += css[j] === "\\" ? 2 : 1;
      text += css.slice(i, j + 1);
      i = j;
    } else if (c === "{") {
      // Declarations of the enclosing block may precede a nested rule's prelude.
      const cut = splitTopLevel(text, ";");
      if (open.length > 0) open[open.length - 1].declarations += cut.slice(0, -1).join(";") + ";";
      open.push({ prelude: cut[cut.length - 1].trim(), declarations: "" });
      text = "";
    } else if (c === "}") {
      const block = open.pop();
      if (block && !block.prelude.startsWith("@")) {
        rules.push({
          selector: block.prelude,
          context: open.map((b) => b.prelude).filter((p) => p.startsWith("@")),
          declarations: declarationsOf(block.declarations + text),
          end: i + 1,
        });
      }
      text = "";
    } else {
      text += c;
    }
  }
  return rules.sort((a, b) => a.end - b.end);
}

const individualTransforms = ["translate", "rotate"];
const oldEngineGuard = "@supports not (translate:0)";

/** `transform` functions for a rule's `translate` and `rotate`, or null when it has neither in a plain form. */
function transformTwin(declarations) {
  const parts = [];
  for (const property of individualTransforms) {
    const value = declarations.findLast((d) => d.property === property)?.value;
    if (!value || value === "none") continue;
    const args = splitTopLevel(value, " ").filter(Boolean);
    if (property === "translate" && args.length <= 2) parts.push(`translate(${args.join(",")})`);
    // `rotate: x 90deg` (an axis) has no plain 2-D twin; Tailwind writes angles only.
    if (property === "rotate" && args.length === 1) parts.push(`rotate(${args[0]})`);
  }
  return parts.length > 0 ? parts.join(" ") : null;
}

/**
 * After every rule that sets `translate` or `rotate`, the same selector with the equivalent
 * `transform`, for engines without the individual properties only.
 * @param {string} css
 */
export function addTransformFallbacks(css) {
  let result = "";
  let from = 0;
  for (const rule of styleRules(css)) {
    if (rule.context.some((p) => p.startsWith("@keyframes"))) continue;
    const twin = transformTwin(rule.declarations);
    if (!twin) continue;
    result += `${css.slice(from, rule.end)}${oldEngineGuard}{${rule.selector}{transform:${twin}}}`;
    from = rule.end;
  }
  return result + css.slice(from);
}

const colourFunction = /\b(color-mix|oklch|oklab|lab|lch)\(/;
const layers = (rule) => rule.context.filter((p) => p.startsWith("@layer")).join(" ");
const guards = (rule, name) => rule.context.some((p) => /^@supports\s*\(/.test(p) && p.includes(`${name}(`));

/**
 * What Chromium 102 would get wrong in a built style sheet: a colour function it lacks without a
 * fallback it can use, a fallback that turns a translucent colour opaque, and `translate` or
 * `rotate` without their `transform` twin.
 * @param {string} css
 * @returns {string[]}
 */
export function legacyCssProblems(css) {
  const rules = styleRules(css);
  const problems = [];
  rules.forEach((rule, index) => {
    rule.declarations.forEach((declaration, position) => {
      const { property, value } = declaration;
      const where = `${rule.selector} { ${property}: ${value} }`;
      const fn = colourFunction.exec(value)?.[1];
      if (fn) {
        if (!guards(rule, fn)) {
          const before = rule.declarations.slice(0, position);
          if (!before.some((d) => d.property === property && !colourFunction.test(d.value)))
            problems.push(`${fn}() without a fallback: ${where}`);
          return;
        }
        // Guarded: old engines use the last plain declaration for the selector in the same layer.
        const fallback = rules
          .filter((r) => r.selector === rule.selector && layers(r) === layers(rule) && !guards(r, fn))
          .flatMap((r) => r.declarations)
          .filter((d) => d.property === property && !colourFunction.test(d.value))
          .at(-1);
        if (!fallback) problems.push(`${fn}() without a fallback: ${where}`);
        const base = /^color-mix\(in \w+,\s*(.+?)\s+[\d.]+%,\s*transparent\)$/i.exec(value)?.[1];
        if (fallback && base && fallback.value.toLowerCase() === base.toLowerCase())
          problems.push(`the fallback of ${where} is opaque (${fallback.value})`);
      }
      if (individualTransforms.includes(property) && !rule.context.some((p) => p.startsWith("@keyframes"))) {
        const twin = rules
          .slice(index + 1)
          .find((r) => r.selector === rule.selector && r.context.includes(oldEngineGuard));
        if (!twin?.declarations.some((d) => d.property === "transform"))
          problems.push(`${property} without a transform for engines before Chromium 104: ${where}`);
      }
    });
  });
  return problems;
}
