// The staff directory's and the payroll evaluation's keys and hooks. The directory's list sits
// under the shared staff-list key, so every change that refreshes the staff list refreshes it too.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../core/api/retry";
import { sharedKeys } from "../../core/data/keys";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  createAbsence,
  createStaff,
  deactivateStaff,
  deleteStaffDocument,
  fetchLohnauswertung,
  fetchStaffDirectory,
  fetchStaffDocuments,
  fetchStaffProfile,
  fetchStaffShiftsBetween,
  fetchTrainingAll,
  fetchTrainingOf,
  grantStaffRole,
  grantWarenAccess,
  reactivateStaff,
  updatePayrollConfig,
  updateStaff,
  uploadStaffDocument,
  withdrawPhonePending,
} from "./staffApi";

export const staffKeys = {
  list: sharedKeys.staffList,
  directory: [...sharedKeys.staffList, "directory"] as const,
  profile: (id: string) => ["staff", "profile", id] as const,
  documents: (id: string) => ["staff", "documents", id] as const,
  trainingAll: ["compliance", "all"] as const,
  training: (id: string) => ["compliance", "staff", id] as const,
  shiftsBetween: (id: string, from: string, to: string) => [...sharedKeys.shiftsOfStaff(id), from, to] as const,
  absences: ["absences"] as const,
  lohnauswertung: (month: string) => ["lohnauswertung", "v2", month] as const,
  payroll: ["payroll"] as const,
};

export const useStaffDirectory = () =>
  useQuery({ queryKey: staffKeys.directory, queryFn: fetchStaffDirectory, ...sharedRetry });
export const useStaffProfile = (id: string) =>
  useQuery({ queryKey: staffKeys.profile(id), queryFn: () => fetchStaffProfile(id), ...sharedRetry });
export const useStaffDocuments = (id: string) =>
  useQuery({ queryKey: staffKeys.documents(id), queryFn: () => fetchStaffDocuments(id), staleTime: 0, retry: false });
export const useTrainingAll = () =>
  useQuery({ queryKey: staffKeys.trainingAll, queryFn: fetchTrainingAll, staleTime: 5 * 60_000, retry: false });
export const useTrainingOf = (id: string) =>
  useQuery({
    queryKey: staffKeys.training(id),
    queryFn: () => fetchTrainingOf(id),
    staleTime: 2 * 60_000,
    retry: false,
  });
export const useStaffShiftsBetween = (id: string, from: string, to: string) =>
  useQuery({
    queryKey: staffKeys.shiftsBetween(id, from, to),
    queryFn: () => fetchStaffShiftsBetween(id, from, to),
    ...sharedRetry,
  });
export const useLohnauswertung = (month: string) =>
  useQuery({
    queryKey: staffKeys.lohnauswertung(month),
    queryFn: () => fetchLohnauswertung(month),
    staleTime: 5 * 60_000,
    retry: false,
  });

const memberChanged = (id: string) => [staffKeys.list, staffKeys.profile(id)];

export const useCreateStaff = () => useApiMutation({ mutationFn: createStaff, invalidates: [staffKeys.list] });
export const useUpdateStaff = (id: string) =>
  useApiMutation({
    mutationFn: (fields: Record<string, string | number>) => updateStaff(id, fields),
    invalidates: memberChanged(id),
  });
export const useWithdrawPhone = (id: string) =>
  useApiMutation({ mutationFn: () => withdrawPhonePending(id), invalidates: memberChanged(id) });
export const useSetActive = (id: string) =>
  useApiMutation({
    mutationFn: (active: boolean) => (active ? reactivateStaff(id) : deactivateStaff(id)),
    // Inactive members leave the shift plan's rows.
    invalidates: [...memberChanged(id), ["shifts"]],
  });
export const useGrantRole = (id: string) =>
  useApiMutation({ mutationFn: (role: string) => grantStaffRole(id, role), invalidates: memberChanged(id) });
export const useGrantWarenAccess = (id: string) =>
  useApiMutation({ mutationFn: (granted: boolean) => grantWarenAccess(id, granted), invalidates: memberChanged(id) });
export const useUploadDocument = (id: string) =>
  useApiMutation({
    mutationFn: ({ category, file }: { category: string; file: File }) =>
      uploadStaffDocument({ staffId: id, category, file }),
    invalidates: [staffKeys.documents(id)],
  });
export const useDeleteDocument = (id: string) =>
  useApiMutation({ mutationFn: deleteStaffDocument, invalidates: [staffKeys.documents(id)] });
/** An absence shows on the member, in the shift plan, the availabilities and the overview. */
export const useCreateAbsence = () =>
  useApiMutation({ mutationFn: createAbsence, invalidates: [staffKeys.absences, sharedKeys.dashboardStats] });

/** The member fields first, then the pay configuration that confirms the rate; both in that order. */
export const useSavePayRules = (id: string) =>
  useApiMutation({
    mutationFn: async (rules: { member: Record<string, string | number>; monthly_salary?: number }) => {
      await updateStaff(id, rules.member);
      await updatePayrollConfig(id, {
        ...(rules.monthly_salary === undefined ? {} : { monthly_salary: rules.monthly_salary }),
        confirm_rate: true,
      });
    },
    invalidates: [...memberChanged(id), staffKeys.payroll, ["lohnauswertung"]],
    invalidatesAfterFailure: true,
  });
