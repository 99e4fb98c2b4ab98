/// <reference types="vite/client" />

declare const __FEATURE_KASSENBUCH__: boolean;
declare const __FEATURE_TAGESKASSE__: boolean;

interface ImportMetaEnv {
  readonly VITE_QUILLET_SERVICE_ORIGIN?: string;
}
