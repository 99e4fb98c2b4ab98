import { describe, expect, it } from "vitest";
import { reassign, ReassignFailed, type ReassignSteps } from "./reassign";

/** A shift's people as the service keeps them, with the refusals the test names. */
function service(people: string[], refuse: { unassign?: boolean; assign?: string[] } = {}) {
  const calls: string[] = [];
  const steps: ReassignSteps = {
    unassign: async (_id, staffId) => {
      calls.push(`-${staffId}`);
      if (refuse.unassign) throw new Error("not allowed");
      people.splice(people.indexOf(staffId), 1);
    },
    assign: async (_id, staffId) => {
      calls.push(`+${staffId}`);
      if (refuse.assign?.includes(staffId)) throw new Error(`${staffId} refused`);
      people.push(staffId);
    },
  };
  return { people, calls, steps };
}

describe("handing a shift to another person", () => {
  it("takes the first person off, then puts the second on", async () => {
    const s = service(["lena"]);
    await reassign(s.steps, "shift", "lena", "mia");
    expect(s.people).toEqual(["mia"]);
  });

  it("puts the first person back when the second is refused, and says so", async () => {
    const s = service(["lena"], { assign: ["mia"] });
    const error = await reassign(s.steps, "shift", "lena", "mia").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ReassignFailed);
    expect((error as ReassignFailed).restored).toBe(true);
    expect((error as Error).message).toBe("mia refused");
    expect(s.people).toEqual(["lena"]);
  });

  it("tells when even putting the first person back failed", async () => {
    const s = service(["lena"], { assign: ["mia", "lena"] });
    const error = (await reassign(s.steps, "shift", "lena", "mia").catch((e: unknown) => e)) as ReassignFailed;
    expect(error.restored).toBe(false);
    expect(s.calls).toEqual(["-lena", "+mia", "+lena"]);
  });

  it("a refused first step changes nothing and is reported as it is", async () => {
    const s = service(["lena"], { unassign: true });
    await expect(reassign(s.steps, "shift", "lena", "mia")).rejects.toThrow("not allowed");
    expect(s.calls).toEqual(["-lena"]);
    expect(s.people).toEqual(["lena"]);
  });
});
