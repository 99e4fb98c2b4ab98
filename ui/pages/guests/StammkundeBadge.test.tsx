import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { withFixtureI18n } from "../../core/testing/fixtureI18n";
import { StammkundeBadge, TagBadge } from "./StammkundeBadge";

afterEach(cleanup);

describe("guest badges", () => {
  it.each([
    [5, "regular-badge", "×5"],
    [3, "regular-badge", "×3"],
    [0, "first-visit-badge", "guests.firstVisit"],
  ])("%i visits show %s", async (visits, testId, text) => {
    render(<StammkundeBadge visitCount={visits} />, { wrapper: withFixtureI18n() });
    expect((await screen.findByTestId(testId)).textContent).toBe(text);
  });

  it.each([[undefined], [1], [2]])("%s visits show no badge", async (visits) => {
    const { container } = render(
      <div data-testid="holder">
        <StammkundeBadge visitCount={visits} />
      </div>,
      { wrapper: withFixtureI18n() },
    );
    await screen.findByTestId("holder");
    expect(container.querySelector("[data-testid$='-badge']")).toBeNull();
  });

  it("draws a no-show in red and other tags in the coral tint", () => {
    render(
      <>
        <TagBadge tag="NO SHOW" />
        <TagBadge tag="VIP" />
      </>,
    );
    expect(screen.getByText("NO SHOW").className).toContain("text-red-700");
    expect(screen.getByText("VIP").className).toContain("bg-rose-100");
  });
});
