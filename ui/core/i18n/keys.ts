import type { MessageKey } from "../../i18n/keys";
import type { Params } from "./translate";

export type { MessageKey };

/** `t` of the current locale: typed keys, "{name}" parameters. */
export type TFunction = (key: MessageKey, params?: Params) => string;
