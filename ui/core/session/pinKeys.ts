type Digit = "0" | "1" | "2" | "3" | "4" | "5" | "6" | "7" | "8" | "9";
/** What a key press means to the PIN pad: a digit, "del" or "enter"; null leaves the key alone. */
export type PinKeyAction = Digit | "del" | "enter" | null;

const editable = (target: EventTarget | null) =>
  target instanceof HTMLElement &&
  (target.isContentEditable || ["INPUT", "TEXTAREA", "SELECT"].includes(target.tagName));

/**
 * The pad listens on the whole document, so typing works wherever the focus is, except in a
 * text field and with Ctrl, ⌘ or Alt held (shortcuts stay shortcuts). Enter belongs to the pad
 * only when the focus is on it or nowhere: on another button (the way back) it presses that button.
 */
export function pinKeyAction(
  event: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "altKey" | "target" | "defaultPrevented">,
  pad: Element | null,
): PinKeyAction {
  if (event.defaultPrevented || event.ctrlKey || event.metaKey || event.altKey || editable(event.target)) return null;
  if (/^[0-9]$/.test(event.key)) return event.key as Digit;
  if (event.key === "Backspace") return "del";
  if (event.key === "Enter") {
    const target = event.target;
    const onPad = target instanceof Node && (target === document.body || Boolean(pad?.contains(target)));
    return onPad ? "enter" : null;
  }
  return null;
}
