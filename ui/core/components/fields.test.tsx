import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState, type ReactNode } from "react";
import { I18nProvider } from "../i18n/I18nProvider";
import type { LocaleCode } from "../i18n/locales";
import { fixtureStore } from "../testing/fixtureI18n";
import { DateField } from "./DateField";
import { DateTimeField } from "./DateTimeField";
import { TimeField } from "./TimeField";

afterEach(cleanup);

const inLanguage = (locale: LocaleCode) =>
  function Wrapper({ children }: { children: ReactNode }) {
    return (
      <I18nProvider store={fixtureStore()} locale={locale}>
        {children}
      </I18nProvider>
    );
  };

/** A field owned by a parent that keeps what it hands on, as a form does. */
function Owned({
  field,
  initial,
  onValue,
}: {
  field: "date" | "time";
  initial: string;
  onValue: (value: string | null) => void;
}) {
  const [value, setValue] = useState<string | null>(initial);
  const change = (next: string | null) => {
    setValue(next);
    onValue(next);
  };
  return (
    <>
      {field === "date" ? (
        <DateField value={value} onChange={change} today="2026-03-16" testId="field" />
      ) : (
        <TimeField value={value} onChange={change} testId="field" />
      )}
      <button onClick={() => change(field === "date" ? "2026-12-24" : "06:15")}>von außen</button>
    </>
  );
}

const input = () => screen.getByTestId("field") as HTMLInputElement;
const type = (text: string) => fireEvent.change(input(), { target: { value: text } });

describe("time field", () => {
  it.each([
    ["de", "17:00", "9.30", "09:30", "09:30"],
    ["en", "5:00 PM", "9:30 pm", "21:30", "9:30 PM"],
  ] as const)(
    "%s: shows %s, reads %j as %s and writes it as %s on leaving",
    async (locale, shown, typed, value, rewritten) => {
      const onValue = vi.fn();
      render(<Owned field="time" initial="17:00" onValue={onValue} />, { wrapper: inLanguage(locale) });
      expect((await screen.findByTestId("field")).getAttribute("value")).toBe(shown);
      type(typed);
      expect(onValue).toHaveBeenLastCalledWith(value);
      expect(input().value).toBe(typed);
      fireEvent.blur(input());
      expect(input().value).toBe(rewritten);
    },
  );

  it("an unreadable time hands on null and says so on leaving; the text stays to be mended", async () => {
    const onValue = vi.fn();
    render(<Owned field="time" initial="17:00" onValue={onValue} />, { wrapper: inLanguage("de") });
    await screen.findByTestId("field");
    type("25 Uhr");
    expect(onValue).toHaveBeenLastCalledWith(null);
    expect(screen.queryByRole("alert")).toBeNull();
    fireEvent.blur(input());
    expect(input().getAttribute("aria-invalid")).toBe("true");
    expect(screen.getByRole("alert").textContent).toBe("field.invalidTime");
    expect(input().value).toBe("25 Uhr");
    type("");
    expect(onValue).toHaveBeenLastCalledWith("");
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("a value set from outside replaces the text", async () => {
    render(<Owned field="time" initial="17:00" onValue={() => undefined} />, { wrapper: inLanguage("de") });
    await screen.findByTestId("field");
    type("18");
    fireEvent.click(screen.getByRole("button", { name: "von außen" }));
    expect(input().value).toBe("06:15");
  });
});

describe("date field", () => {
  it.each([
    ["de", "16.03.2026", "1.4.26", "2026-04-01", "01.04.2026"],
    ["en", "03/16/2026", "4/1/2026", "2026-04-01", "04/01/2026"],
  ] as const)("%s: shows %s, reads %j as %s and writes it as %s", async (locale, shown, typed, value, rewritten) => {
    const onValue = vi.fn();
    render(<Owned field="date" initial="2026-03-16" onValue={onValue} />, { wrapper: inLanguage(locale) });
    expect((await screen.findByTestId("field")).getAttribute("value")).toBe(shown);
    type(typed);
    expect(onValue).toHaveBeenLastCalledWith(value);
    fireEvent.blur(input());
    expect(input().value).toBe(rewritten);
  });

  it("a day picked from the calendar, which speaks the interface's language", async () => {
    const onValue = vi.fn();
    render(<Owned field="date" initial="2026-03-16" onValue={onValue} />, { wrapper: inLanguage("de") });
    fireEvent.click(await screen.findByRole("button", { name: "field.openCalendar" }));
    const calendar = await screen.findByTestId("calendar-popover");
    expect(calendar.getAttribute("aria-label")).toBe("März 2026");
    expect(calendar.textContent).toContain("MoDiMiDoFrSaSo");
    fireEvent.click(screen.getByRole("button", { name: "Dienstag, 24. März 2026" }));
    expect(onValue).toHaveBeenLastCalledWith("2026-03-24");
    expect(input().value).toBe("24.03.2026");
    expect(screen.queryByTestId("calendar-popover")).toBeNull();
  });

  it("Escape closes the calendar and nothing beneath it", async () => {
    const beneath = vi.fn();
    document.addEventListener("keydown", beneath, true);
    try {
      render(<Owned field="date" initial="2026-03-16" onValue={() => undefined} />, { wrapper: inLanguage("de") });
      fireEvent.click(await screen.findByRole("button", { name: "field.openCalendar" }));
      fireEvent.keyDown(await screen.findByTestId("calendar-popover"), { key: "Escape" });
      expect(screen.queryByTestId("calendar-popover")).toBeNull();
      expect(beneath).not.toHaveBeenCalled();
    } finally {
      document.removeEventListener("keydown", beneath, true);
    }
  });
});

describe("date and time field", () => {
  function Moment({ onValue, zone }: { onValue: (v: string | null) => void; zone: string }) {
    const [value, setValue] = useState<string | null>("2026-03-16T16:05:00Z");
    return (
      <DateTimeField
        label="Eingestempelt"
        value={value}
        zone={zone}
        testId="moment"
        onChange={(next) => {
          setValue(next);
          onValue(next);
        }}
      />
    );
  }

  it.each([
    ["Europe/Berlin", "17:05", "2026-03-16T17:30:00Z"],
    ["America/New_York", "12:05", "2026-03-16T22:30:00Z"],
  ])("reads and writes the clock of the venue's zone %s", async (zone, shown, instant) => {
    const onValue = vi.fn();
    render(<Moment onValue={onValue} zone={zone} />, { wrapper: inLanguage("de") });
    const time = (await screen.findByTestId("moment-time")) as HTMLInputElement;
    expect((screen.getByTestId("moment-day") as HTMLInputElement).value).toBe("16.03.2026");
    expect(time.value).toBe(shown);
    fireEvent.change(time, { target: { value: "18:30" } });
    expect(onValue).toHaveBeenLastCalledWith(instant);
  });

  it("is unreadable (null) while a part is, and empty only when both are", async () => {
    const onValue = vi.fn();
    render(<Moment onValue={onValue} zone="Europe/Berlin" />, { wrapper: inLanguage("de") });
    const day = await screen.findByTestId("moment-day");
    fireEvent.change(day, { target: { value: "" } });
    expect(onValue).toHaveBeenLastCalledWith(null);
    fireEvent.change(screen.getByTestId("moment-time"), { target: { value: "" } });
    expect(onValue).toHaveBeenLastCalledWith("");
    expect(screen.getByRole("group", { name: "Eingestempelt" })).toBeTruthy();
  });
});
