// The finance subsystem's query keys and hooks. The settlement and cash-book reads several
// screens share live in core; the changes that make them stale are declared here, once each.
import { useQuery } from "@tanstack/react-query";
import { sharedRetry } from "../../core/api/retry";
import { sharedKeys } from "../../core/data/keys";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  addPurchase,
  approveSettlement,
  fetchLastExports,
  fetchSettlementDetail,
  finalizeDay,
  recordKassenschnitt,
  rejectSettlement,
  type NewKassenschnitt,
  type NewPurchase,
} from "./api";

export const financeKeys = {
  settlementDetail: sharedKeys.settlement,
  kassenbuch: ["kassenbuch"] as const,
  purchases: ["purchases"] as const,
  lastExports: ["exports", "last"] as const,
};

export const useSettlementDetail = (id: string | undefined) =>
  useQuery({
    queryKey: financeKeys.settlementDetail(id ?? ""),
    queryFn: () => fetchSettlementDetail(id ?? ""),
    enabled: Boolean(id),
    ...sharedRetry,
  });

// A decision changes the day's figures and whether it can be finalised; finalising writes the
// cash book, so its lists and balance reload too.
const afterDecision = (day: string) => [sharedKeys.settlementsReview(day), sharedKeys.kassenschnitt(day)];

export const useApproveSettlement = (day: string) =>
  useApiMutation({ mutationFn: approveSettlement, invalidates: afterDecision(day) });
export const useRejectSettlement = (day: string) =>
  useApiMutation({
    mutationFn: ({ id, reason }: { id: string; reason: string }) => rejectSettlement(id, reason),
    invalidates: afterDecision(day),
  });
export const useFinalizeDay = (day: string) =>
  useApiMutation({ mutationFn: finalizeDay, invalidates: [...afterDecision(day), financeKeys.kassenbuch] });
export const useRecordKassenschnitt = (day: string) =>
  useApiMutation({
    mutationFn: (report: NewKassenschnitt) => recordKassenschnitt(report),
    invalidates: [sharedKeys.kassenschnitt(day)],
  });

export const useAddPurchase = () =>
  useApiMutation({
    mutationFn: (purchase: NewPurchase) => addPurchase(purchase),
    invalidates: [financeKeys.purchases],
  });

export const useLastExports = () =>
  useQuery({ queryKey: financeKeys.lastExports, queryFn: fetchLastExports, ...sharedRetry });

/**
 * One export: `save` fetches the file and saves it, answering its size, or null when the save
 * dialog was cancelled. The service records every export it hands out, so "last exported"
 * reloads either way.
 */
export const useExportFile = (errorMessage: string) =>
  useApiMutation({
    mutationFn: (save: () => Promise<number | null>) => save(),
    invalidates: [financeKeys.lastExports],
    errorMessage,
  });
