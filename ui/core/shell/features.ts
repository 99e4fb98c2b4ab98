// Build-time switches: while off, the feature's routes do not exist and its items appear nowhere.
export const features = {
  kassenbuch: __FEATURE_KASSENBUCH__,
  tageskasse: __FEATURE_TAGESKASSE__,
} as const;

export type Features = { kassenbuch: boolean; tageskasse: boolean };
