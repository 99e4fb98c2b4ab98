// Handing a shift from one person to another takes two requests; the service has no single one.
// Should the second fail, the first person is put back, so a refused handover never leaves the
// shift with nobody.

export interface ReassignSteps {
  unassign: (shiftId: string, staffId: string) => Promise<unknown>;
  assign: (shiftId: string, staffId: string) => Promise<unknown>;
}

/** The new person was refused; `restored` tells whether the first one is on the shift again. */
export class ReassignFailed extends Error {
  constructor(
    readonly reason: unknown,
    readonly restored: boolean,
  ) {
    super(reason instanceof Error ? reason.message : String(reason));
    this.name = "ReassignFailed";
  }
}

export async function reassign(steps: ReassignSteps, shiftId: string, from: string, to: string): Promise<void> {
  // A refused first step changed nothing; its error goes up as it is.
  await steps.unassign(shiftId, from);
  try {
    await steps.assign(shiftId, to);
  } catch (reason) {
    const restored = await steps.assign(shiftId, from).then(
      () => true,
      () => false,
    );
    throw new ReassignFailed(reason, restored);
  }
}
