const avatarColours = ["red", "blue", "emerald", "violet", "orange", "teal", "pink", "indigo"] as const;

export type AvatarColour = (typeof avatarColours)[number];

/** A stable colour per name: the sum of its UTF-16 code units, modulo 8. */
export function avatarColour(name: string): AvatarColour {
  let sum = 0;
  for (let i = 0; i < name.length; i++) sum += name.charCodeAt(i);
  return avatarColours[sum % avatarColours.length] ?? "red";
}

/** First characters of the first two blank-separated parts, upper case. */
export function initialsOf(name: string): string {
  return name
    .split(" ")
    .slice(0, 2)
    .map((part) => part.charAt(0))
    .join("")
    .toUpperCase();
}

export const avatarBackground: Record<AvatarColour, string> = {
  red: "bg-red-500",
  blue: "bg-blue-500",
  emerald: "bg-emerald-500",
  violet: "bg-violet-500",
  orange: "bg-orange-500",
  teal: "bg-teal-500",
  pink: "bg-pink-500",
  indigo: "bg-indigo-500",
};
