import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { ToastRegion } from "./ToastRegion";
import { dismissToast, showToast, toastStore } from "./toasts";

afterEach(() => {
  for (const toast of toastStore.snapshot()) dismissToast(toast.id);
  cleanup();
  vi.useRealTimers();
});

const texts = () => toastStore.snapshot().map((toast) => toast.text);

describe("toasts", () => {
  it("show in a region fixed to the window, outside the page, and go after their time", () => {
    vi.useFakeTimers();
    const { container } = render(
      <div style={{ transform: "translateY(0)" }}>
        <ToastRegion />
      </div>,
    );
    act(() => void showToast("Schicht gespeichert"));
    act(() => void showToast("Verschieben nicht möglich", { tone: "warning", duration: 8000 }));
    const region = screen.getByTestId("toast-region");
    // Outside every page element, so no transformed or scrolled parent can carry it away.
    expect(container.contains(region)).toBe(false);
    expect(region.parentElement).toBe(document.body);
    expect(region.className).toContain("fixed");
    expect(screen.getByRole("status").textContent).toBe("Schicht gespeichert");
    expect(screen.getByRole("alert").textContent).toBe("Verschieben nicht möglich");
    act(() => vi.advanceTimersByTime(3500));
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.getByRole("alert")).toBeTruthy();
    act(() => vi.advanceTimersByTime(4500));
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("one of the same topic replaces the earlier one; at most three show, the oldest goes first", () => {
    showToast("Person hat schon eine Schicht", { topic: "plan" });
    showToast("Gespeichert");
    showToast("Anderer Tag nicht möglich", { topic: "plan" });
    expect(texts()).toEqual(["Gespeichert", "Anderer Tag nicht möglich"]);
    showToast("Drei");
    showToast("Vier");
    expect(texts()).toEqual(["Anderer Tag nicht möglich", "Drei", "Vier"]);
  });

  it("an action runs once from its button and takes the toast with it; the others stay", () => {
    render(<ToastRegion />);
    const undo = vi.fn();
    act(() => void showToast("Schicht verschoben", { action: { label: "Rückgängig", run: undo } }));
    act(() => void showToast("Gespeichert"));
    const button = screen.getByRole("button", { name: "Rückgängig" });
    act(() => fireEvent.click(button));
    act(() => fireEvent.click(button));
    expect(undo).toHaveBeenCalledTimes(1);
    expect(texts()).toEqual(["Gespeichert"]);
    expect(screen.queryByRole("button")).toBeNull();
  });
});
