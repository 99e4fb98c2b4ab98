import { useQuery, type QueryClient, type UseQueryResult } from "@tanstack/react-query";
import { apiJson } from "../api/client";
import { sharedRetry } from "../api/retry";
import { unwrapList } from "../api/unwrapList";
import { toDay, today, todayPlus } from "../format/dates";
import { readStored, StorageKeys } from "../storage";
import { sharedKeys as k } from "./keys";
import { normaliseBalance, normalisePurchase, normaliseTrainingMatrix } from "./normalisers";
import {
  asRecord,
  normaliseAbsence,
  normaliseAvailableStaff,
  normaliseCoverageRequest,
  normaliseNotification,
  normaliseShift,
  normaliseStaffMember,
  normaliseVenue,
  normaliseWorkArea,
  recordsOf,
} from "./records";

// Every shared read reports its failure to the page (after the shared retries): a page shows
// its error or unavailable state, never an empty list that could pass for "nothing there".

type Raw = Record<string, unknown>;
const q = encodeURIComponent;

function useShared<T>(
  queryKey: readonly unknown[],
  fetcher: () => Promise<T>,
  options: { enabled?: boolean; staleTime?: number; refetchInterval?: (failed: boolean) => number | false } = {},
): UseQueryResult<T> {
  const { refetchInterval, ...rest } = options;
  return useQuery<T, Error>({
    queryKey,
    queryFn: fetcher,
    ...sharedRetry,
    ...rest,
    ...(refetchInterval && {
      refetchInterval: (query: { state: { status: string } }) => refetchInterval(query.state.status === "error"),
    }),
  });
}

const list = (path: string, members?: readonly string[]) => async () => unwrapList<Raw>(await apiJson(path), members);
/** A list read whose every element one normaliser turns into a typed record. */
const records =
  <T>(path: string, normalise: (raw: Raw) => T, members?: readonly string[]) =>
  async () =>
    recordsOf(await apiJson(path), members).map(normalise);
const shifts = (query: string) => records(`/shifts?${query}`, normaliseShift);
const absences = (query: string) => records(`/absences?${query}`, normaliseAbsence);

export const useDashboardStats = () => useShared(k.dashboardStats, () => apiJson<Raw>("/dashboard/stats"));
export const useFeed = () => useShared(k.feed, () => apiJson<unknown>("/feed/list"));
/** Some shared reads as key and request, so that a page's reads can start together with its code. */
export const sharedReads = {
  currentAbsences: () => ({ queryKey: k.absencesCurrent, queryFn: absences(`year=${new Date().getFullYear()}`) }),
  staffList: () => ({ queryKey: k.staffList, queryFn: records("/staff/list", normaliseStaffMember) }),
  shiftsWeek: (from: string, to: string) => ({
    queryKey: k.shiftsWeek(from, to),
    queryFn: shifts(`date_from=${q(from)}&date_to=${q(to)}`),
  }),
  workAreas: () => ({
    queryKey: k.workAreas,
    queryFn: records("/venue/work-areas", normaliseWorkArea, ["work_areas"]),
    staleTime: 5 * 60_000,
  }),
};
interface SharedRead<T = unknown> {
  queryKey: readonly unknown[];
  queryFn: () => Promise<T>;
  staleTime?: number;
}

/** Starts a shared read ahead of the page that shows it, with the retries the page's hook would use. */
export function prefetchShared(client: QueryClient, read: SharedRead): void {
  void client.prefetchQuery<unknown>({ ...read, ...sharedRetry });
}

const useRead = <T>({ queryKey, queryFn, ...options }: SharedRead<T>) => useShared(queryKey, queryFn, options);

export const useCurrentAbsences = () => useRead(sharedReads.currentAbsences());
export const useStaffList = () => useRead(sharedReads.staffList());
export const useStaffMe = () =>
  useShared(k.staffMe, async () => normaliseStaffMember(asRecord(await apiJson("/staff/me"))));

export const useShiftsWeek = (from: string, to: string) => useRead(sharedReads.shiftsWeek(from, to));
export const useShiftsMonth = (from: string, to: string) =>
  useShared(k.shiftsMonth(from, to), shifts(`date_from=${q(from)}&date_to=${q(to)}`));
export const useShiftsOfStaff = (staffId: string | undefined) =>
  useShared(
    k.shiftsOfStaff(staffId ?? ""),
    shifts(`staff_id=${q(staffId ?? "")}&date_from=${today()}&date_to=${todayPlus(14)}`),
    { enabled: Boolean(staffId) },
  );
export const useAvailableStaff = (shiftId: string | undefined) =>
  useShared(
    k.availableStaff(shiftId ?? ""),
    records(`/shifts/${q(shiftId ?? "")}/available-staff`, normaliseAvailableStaff, ["data", "staff", "items"]),
    { enabled: Boolean(shiftId) },
  );

export const useAbsencesWeek = (from: string, to: string) =>
  useShared(k.absencesWeek(from, to), absences(`date_from=${q(from)}&date_to=${q(to)}`));
export const useAbsencesMonth = (from: string, to: string) =>
  useShared(k.absencesMonth(from, to), absences(`date_from=${q(from)}&date_to=${q(to)}`));
export const useAbsencesOfStaff = (staffId: string | undefined, year: number) =>
  useShared(k.absencesOfStaff(staffId ?? "", year), absences(`staff_id=${q(staffId ?? "")}&year=${year}`), {
    enabled: Boolean(staffId),
  });

export const useInventory = () => useShared(k.inventory, list("/inventory/list"));
export const useNotifications = () =>
  useShared(k.notifications, records("/notifications", normaliseNotification, ["notifications", "data", "results"]));
export const usePayrollSummary = (month: number, year: number) =>
  useShared(k.payrollSummary(month, year), () => apiJson<unknown>(`/payroll/summary?month=${month}&year=${year}`));
/** Keyed by the shown period, but the service answers the full list either way. */
export const useEvents = (a: string, b: string) => useShared(k.events(a, b), () => apiJson<unknown>("/events"));
export const useBadges = () => useShared(k.badges, () => apiJson<unknown>("/badges/dashboard"));
export const useDocuments = () => useShared(k.documents, () => apiJson<unknown>("/documents"));
export const useTodoLists = () => useShared(k.todoLists, () => apiJson<unknown>("/todos/lists"));
export const useTodosToday = () => useShared(k.todosToday, () => apiJson<unknown>("/todos/instances/today"));
export const useVenueSettings = () =>
  useShared(k.venue, async () => normaliseVenue(asRecord(await apiJson("/venue"))), {
    enabled: readStored(StorageKeys.token) !== null,
  });

/** The venue's work areas in their order: the shift plan's dialog, filter, colours and legend all follow it. */
export const useWorkAreas = () => useRead(sharedReads.workAreas());

export const useSettlementsReview = (day: string | undefined) =>
  useShared(
    k.settlementsReview(day ?? ""),
    () => apiJson<unknown>(`/settlements/review?business_date=${q(day ?? "")}`),
    {
      enabled: Boolean(day),
    },
  );
export const useKassenschnitt = (day: string | undefined) =>
  useShared(k.kassenschnitt(day ?? ""), () => apiJson<unknown>(`/kassenschnitt?business_date=${q(day ?? "")}`), {
    enabled: Boolean(day),
  });
export const useSettlement = (id: string | undefined) =>
  useShared(k.settlement(id ?? ""), () => apiJson<unknown>(`/settlements/${q(id ?? "")}`), { enabled: Boolean(id) });

/** The month's cash-book entries, unwrapped; the cash book's own normaliser shapes each entry. */
export const useKassenbuchMonth = (month: string) =>
  useShared(k.kassenbuchMonth(month), list(`/kassenbuch?month=${q(month)}`, ["entries", "data", "results"]));
export const useKassenbuchBalance = () =>
  useShared(k.kassenbuchBalance, async () => normaliseBalance(await apiJson<Raw>("/kassenbuch/balance")));
export const usePurchases = (month: string) =>
  useShared(k.purchases(month), async () =>
    (await list(`/purchases?month=${q(month)}`, ["purchases", "data", "results"])()).map(normalisePurchase),
  );
export const useKassenbuchDaily = (from: string | undefined, to: string | undefined) =>
  useShared(
    k.kassenbuchDaily(from ?? "", to ?? ""),
    () => apiJson<unknown>(`/kassenbuch/daily?date_from=${q(from ?? "")}&date_to=${q(to ?? "")}`),
    { enabled: Boolean(from && to) },
  );
export const useKassenbuchSummary = (from: string | undefined, to: string | undefined) =>
  useShared(
    k.kassenbuchSummary(from ?? "", to ?? ""),
    () => apiJson<unknown>(`/kassenbuch/summary?date_from=${q(from ?? "")}&date_to=${q(to ?? "")}`),
    { enabled: Boolean(from && to) },
  );

export const useTrainingMatrix = () =>
  useShared(k.trainingMatrix, async () => normaliseTrainingMatrix(await apiJson<Raw>("/training/matrix")));

// These four reads used to turn a failure into an empty value, which looked like "nothing
// there" during an outage; they report it like every other shared read.
export const useBriefingHistory = () => useShared(k.briefings, list("/briefing"));

const pollWhileFailing = (failed: boolean) => (failed ? 30_000 : false);
export const useComplianceMatrix = () =>
  useShared(k.complianceMatrix, () => apiJson<unknown>("/compliance/unterweisungen/matrix"), {
    refetchInterval: pollWhileFailing,
  });
export const useVerbandbuch = (limit = 10) =>
  useShared(k.verbandbuch(limit), () => apiJson<unknown>(`/compliance/verbandbuch?limit=${limit}`), {
    refetchInterval: pollWhileFailing,
  });
export const useVerbandbuchStats = () =>
  useShared(
    k.verbandbuchStats,
    async () => {
      const now = new Date();
      const total = async (from: Date) => {
        const answer = await apiJson<Raw>(`/compliance/verbandbuch?limit=1&from=${toDay(from)}`);
        return typeof answer.total === "number" ? answer.total : 0;
      };
      const [month, year] = await Promise.all([
        total(new Date(now.getFullYear(), now.getMonth(), 1)),
        total(new Date(now.getFullYear(), 0, 1)),
      ]);
      return { total_this_month: month, total_this_year: year };
    },
    { staleTime: 60_000 },
  );
export const useCoverageRequests = () =>
  useShared(
    k.coverageRequests,
    async () => ({ requests: await records("/coverage-requests", normaliseCoverageRequest, ["requests"])() }),
    { staleTime: 30_000 },
  );
