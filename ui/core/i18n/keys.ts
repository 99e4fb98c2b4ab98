import type { MessageKey } from "../../i18n/keys";
import type { Params } from "./translate";

export type { MessageKey };

/** `t` of the current locale: typed keys, "{name}" parameters. */
export type TFunction = (key: MessageKey, params?: Params) => string;

/**
 * A key built at run time from a known namespace, such as `role.${role}`. The namespace is
 * checked when compiling; an unknown name still resolves to the key text at run time.
 */
export function dynamicKey<P extends string>(namespace: P, name: string): Extract<MessageKey, `${P}.${string}`> {
  return `${namespace}.${name}` as Extract<MessageKey, `${P}.${string}`>;
}
