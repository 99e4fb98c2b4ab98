import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { PageActionsProvider, usePageAction, usePageActionHandler } from "./pageActions";

afterEach(cleanup);

/** A stand-in for the header: the button exists only while a page handles the action. */
function Button() {
  const run = usePageActionHandler("new-shift");
  return run ? <button onClick={run}>header action</button> : <p>no action</p>;
}

function Page({ onAction, label }: { onAction: (label: string) => void; label: string }) {
  usePageAction("new-shift", () => onAction(label));
  return <p>page {label}</p>;
}

function Harness({ onAction }: { onAction: (label: string) => void }) {
  const [shown, setShown] = useState(true);
  const [label, setLabel] = useState("first");
  return (
    <PageActionsProvider>
      <Button />
      {shown && <Page onAction={onAction} label={label} />}
      <button onClick={() => setLabel("second")}>rename</button>
      <button onClick={() => setShown(false)}>leave</button>
    </PageActionsProvider>
  );
}

describe("typed top-bar actions", () => {
  it("the header runs the mounted page's latest handler, without arguments, and loses it when the page goes", () => {
    const onAction = vi.fn();
    render(<Harness onAction={onAction} />);
    fireEvent.click(screen.getByText("header action"));
    expect(onAction).toHaveBeenLastCalledWith("first");
    fireEvent.click(screen.getByText("rename"));
    fireEvent.click(screen.getByText("header action"));
    expect(onAction).toHaveBeenLastCalledWith("second");
    expect(onAction).toHaveBeenCalledTimes(2);
    fireEvent.click(screen.getByText("leave"));
    expect(screen.getByText("no action")).toBeTruthy();
  });

  it("outside the shell a page's registration does nothing", () => {
    render(<Page onAction={() => undefined} label="alone" />);
    expect(screen.getByText("page alone")).toBeTruthy();
  });
});
