import { useState } from "react";

/**
 * The text of a field that edits a value written in the interface's language. What the user
 * types stays as typed; each change hands on the value it names — "" when empty, null when it
 * cannot be read — and leaving the field writes a readable text the standard way or marks it
 * invalid. A new value from outside rewrites the text; null comes only from the field itself.
 */
export function useFieldText(
  value: string | null,
  show: (value: string) => string,
  read: (text: string) => string | null,
  onChange: (value: string | null) => void,
) {
  const [text, setText] = useState(() => show(value ?? ""));
  const [handedOn, setHandedOn] = useState<string | null>(value);
  const [invalid, setInvalid] = useState(false);
  const meaning = (typed: string) => (typed.trim() === "" ? "" : read(typed));

  if (value !== handedOn) {
    setHandedOn(value);
    setText(show(value ?? ""));
    setInvalid(false);
  }

  const change = (typed: string) => {
    const next = meaning(typed);
    setText(typed);
    setInvalid(false);
    setHandedOn(next);
    if (next !== handedOn) onChange(next);
  };
  const leave = () => {
    const current = meaning(text);
    if (current === null) setInvalid(true);
    else setText(show(current));
  };
  return { text, invalid, change, leave };
}
