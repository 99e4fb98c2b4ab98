import { useAuth } from "../../core/session/AuthProvider";
import { isManagement } from "../../core/shell/roles";

/**
 * What the signed-in person may do with the shift plan. The service refuses every write of other
 * roles anyway; the plan hides the controls so that nobody is offered what will be refused.
 */
export function usePlanRights(): { canPlan: boolean; ownStaffId: string | undefined } {
  const { staff } = useAuth();
  return { canPlan: isManagement(staff?.role), ownStaffId: staff?.id };
}
