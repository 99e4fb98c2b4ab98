import { avatarBackground, avatarColour, initialsOf } from "../format/avatar";

export function Avatar({ name, size = 32 }: { name: string; size?: number }) {
  return (
    <span
      aria-hidden="true"
      className={`${avatarBackground[avatarColour(name)]} inline-flex shrink-0 items-center justify-center rounded-full font-semibold text-white`}
      style={{ width: size, height: size, fontSize: size * 0.38 }}
    >
      {initialsOf(name) || "?"}
    </span>
  );
}
