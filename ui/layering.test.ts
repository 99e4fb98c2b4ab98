// @vitest-environment node
import { fileURLToPath } from "node:url";
import { ESLint } from "eslint";
import { beforeAll, describe, expect, it } from "vitest";

const repo = fileURLToPath(new URL("..", import.meta.url));
const eslint = new ESLint({ cwd: repo });

/** The layering errors ESLint reports for one import written in a file at this place. */
async function refusals(file: string, specifier: string): Promise<string[]> {
  const [result] = await eslint.lintText(`import "${specifier}";\n`, { filePath: `${repo}${file}` });
  return (result?.messages ?? []).filter((m) => m.ruleId === "no-restricted-imports").map((m) => m.message);
}

describe("the interface's layering check", () => {
  // Loading the configuration and its plugins takes seconds on a busy machine.
  beforeAll(() => refusals("ui/App.tsx", "./main"), 60_000);

  it.each([
    ["ui/core/shell/Sidebar.tsx", "../../pages/team/api", "must not import pages"],
    ["ui/core/shell/Sidebar.tsx", "../../pageRegistry", "composition root"],
    ["ui/core/session/LoginPage.tsx", "../../App", "composition root"],
    ["ui/pages/team/queries.ts", "../guests/api", "another subsystem"],
    ["ui/pages/team/queries.ts", "../PlannedPage", "another subsystem"],
    ["ui/pages/team/schichtplan/WeekGrid.tsx", "../../guests/reservations/api", "another subsystem"],
    ["ui/pages/team/schichtplan/WeekGrid.tsx", "../../../pageRegistry", "composition root"],
  ])("%s importing %s is refused", async (file, specifier, reason) => {
    const messages = await refusals(file, specifier);
    expect(messages).toHaveLength(1);
    expect(messages[0]).toContain(reason);
  });

  it.each([
    ["ui/core/shell/Sidebar.tsx", "../i18n/I18nProvider"],
    ["ui/pages/team/queries.ts", "./api"],
    ["ui/pages/team/queries.ts", "../../core/data/useApiMutation"],
    ["ui/pages/team/schichtplan/WeekGrid.tsx", "../api"],
    ["ui/pages/team/schichtplan/WeekGrid.tsx", "../../../core/shell/pageActions"],
    ["ui/pageRegistry.tsx", "./pages/team/schichtplan/SchichtplanPage"],
  ])("%s may import %s", async (file, specifier) => {
    expect(await refusals(file, specifier)).toEqual([]);
  });
});
