import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { useLayoutEffect, type ReactNode } from "react";
import { I18nProvider } from "./I18nProvider";
import { fixtureStore } from "../testing/fixtureI18n";

afterEach(cleanup);

describe("I18nProvider", () => {
  it("shows its children when the tables arrive between its first render and its effect", async () => {
    // A preloaded catalogue can land in exactly that gap; the provider must still render again.
    let tablesArrived = false;
    const racing = { ...fixtureStore(), loaded: () => tablesArrived, load: async () => undefined };
    function Gap({ children }: { children: ReactNode }) {
      // Layout effects run after the commit and before the provider's passive effect.
      useLayoutEffect(() => {
        tablesArrived = true;
      }, []);
      return children;
    }
    render(
      <Gap>
        <I18nProvider store={racing}>
          <span>inhalt</span>
        </I18nProvider>
      </Gap>,
    );
    expect(await screen.findByText("inhalt")).toBeTruthy();
  });
});
