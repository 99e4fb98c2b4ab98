import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { ApiError } from "../api/ApiError";
import { withFixtureI18n } from "../testing/fixtureI18n";
import { DataTable, type Column } from "./DataTable";
import { Dialog } from "./Dialog";

afterEach(cleanup);

interface Person {
  id: string;
  name: string;
  hours?: number;
}

const people: Person[] = [
  { id: "1", name: "Lena", hours: 7.5 },
  { id: "2", name: "Anna" },
  { id: "3", name: "Murat", hours: 3 },
];
const columns: Column<Person>[] = [
  { key: "name", header: "Name", cell: (p) => p.name, sortValue: (p) => p.name },
  { key: "hours", header: "Stunden", cell: (p) => String(p.hours ?? "—"), sortValue: (p) => p.hours },
  { key: "note", header: "Notiz", cell: () => "" },
];

function table(props: Partial<Parameters<typeof DataTable<Person>>[0]> = {}) {
  return render(
    <DataTable
      columns={columns}
      rows={people}
      rowKey={(p) => p.id}
      query={{ isLoading: false, error: null }}
      failedTitle="Personen konnten nicht geladen werden"
      empty={{ title: "Niemand da" }}
      rowTestId="row"
      {...props}
    />,
    { wrapper: withFixtureI18n() },
  );
}

const shownNames = () => screen.getAllByTestId("row").map((row) => row.firstElementChild?.textContent);

describe("DataTable", () => {
  it("shows its rows in the service's order, and sorts by a heading: up, down, back", async () => {
    table();
    await screen.findAllByTestId("row");
    expect(shownNames()).toEqual(["Lena", "Anna", "Murat"]);
    const name = screen.getByRole("button", { name: "Name" });
    fireEvent.click(name);
    expect(shownNames()).toEqual(["Anna", "Lena", "Murat"]);
    expect(name.closest("th")?.getAttribute("aria-sort")).toBe("ascending");
    fireEvent.click(name);
    expect(shownNames()).toEqual(["Murat", "Lena", "Anna"]);
    fireEvent.click(name);
    expect(shownNames()).toEqual(["Lena", "Anna", "Murat"]);
    expect(name.closest("th")?.hasAttribute("aria-sort")).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "Stunden" }));
    // Without a value a row comes last.
    expect(shownNames()).toEqual(["Murat", "Lena", "Anna"]);
    // A column without a sort value is a plain heading.
    expect(screen.queryByRole("button", { name: "Notiz" })).toBeNull();
  });

  it("puts each row's actions in a last column and dims a busy row", async () => {
    const onPick = vi.fn();
    table({
      rowActions: { header: "Aktion", cell: (p) => <button onClick={() => onPick(p.id)}>Wählen {p.name}</button> },
      isBusy: (p) => p.id === "2",
    });
    fireEvent.click(await screen.findByRole("button", { name: "Wählen Murat" }));
    expect(onPick).toHaveBeenCalledWith("3");
    expect(screen.getByRole("columnheader", { name: "Aktion" })).toBeTruthy();
    expect(screen.getAllByTestId("row").map((row) => row.className.includes("opacity-60"))).toEqual([
      false,
      true,
      false,
    ]);
  });

  it.each([
    [
      "the service's words",
      new ApiError(503, "Die Datenbank ist gerade nicht erreichbar."),
      "Die Datenbank ist gerade nicht erreichbar.",
    ],
    ["our words for access", new ApiError(403, "Forbidden"), "state.errorAccess"],
    ["our words for a bare status", new ApiError(500, "Fehler 500"), "state.errorServer"],
  ])("a failed read shows the failure notice with %s, never an empty table", async (_case, error, detail) => {
    table({ query: { isLoading: false, error } });
    const alert = await screen.findByRole("alert");
    expect(within(alert).getByText("Personen konnten nicht geladen werden")).toBeTruthy();
    expect(within(alert).getByText(detail)).toBeTruthy();
    expect(screen.queryByRole("table")).toBeNull();
    expect(screen.queryByText("Niemand da")).toBeNull();
  });

  it("while loading: headings over placeholder rows; once loaded and empty: the empty message", async () => {
    const { rerender } = table({ query: { isLoading: true, error: null }, rows: [] });
    const busy = await screen.findByText("common.loading");
    expect(busy.closest("[aria-busy=true]")?.querySelectorAll("tbody tr")).toHaveLength(6);
    expect(screen.getByRole("columnheader", { name: "Stunden" })).toBeTruthy();
    rerender(
      <DataTable
        columns={columns}
        rows={[]}
        rowKey={(p) => p.id}
        query={{ isLoading: false, error: null }}
        empty={{ title: "Niemand da", subtitle: "Noch keine Einträge" }}
      />,
    );
    expect(screen.getByText("Niemand da")).toBeTruthy();
    expect(screen.getByText("Noch keine Einträge")).toBeTruthy();
    expect(screen.queryByRole("table")).toBeNull();
  });
});

describe("Dialog", () => {
  it("shows the failure of its action beside the buttons, and Escape closes it", async () => {
    const onClose = vi.fn();
    render(
      <Dialog title="Schicht anlegen" onClose={onClose} actions={<button>Anlegen</button>} error="Keine Berechtigung">
        Inhalt
      </Dialog>,
      { wrapper: withFixtureI18n() },
    );
    const action = await screen.findByRole("button", { name: "Anlegen" });
    const alert = screen.getByRole("alert");
    expect(alert.textContent).toBe("Keine Berechtigung");
    // In the same row as the buttons, before them.
    expect(alert.parentElement).toBe(action.parentElement?.parentElement);
    expect(alert.nextElementSibling?.contains(action)).toBe(true);
    // The listener is attached by an effect, which a loaded machine may run a moment after the first paint.
    await waitFor(() => {
      fireEvent.keyDown(document, { key: "Escape" });
      expect(onClose).toHaveBeenCalled();
    });
    expect(onClose).toHaveBeenCalledOnce();
  });
});
