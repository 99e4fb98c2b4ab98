import type { LucideIcon } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { ExportCard } from "./ExportCard";
import { DateRange } from "./PeriodChoice";

interface Props {
  testId: string;
  icon: LucideIcon;
  title: MessageKey;
  description: MessageKey;
  button: MessageKey;
  range: { from: string; to: string };
}

/** An export that is announced but not yet made: it requests nothing and says so. */
export function AnnouncedCard({ testId, icon, title, description, button, range }: Props) {
  const { t } = useI18n();
  const [from, setFrom] = useState<string | null>(range.from);
  const [to, setTo] = useState<string | null>(range.to);
  const [busy, setBusy] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const run = () => {
    setBusy(true);
    timer.current = setTimeout(() => {
      setBusy(false);
      showToast(t("exporte.comingSoonAlert"));
    }, 600);
  };

  return (
    <ExportCard
      testId={testId}
      icon={icon}
      title={t(title)}
      description={t(description)}
      button={t(button)}
      busyText={t("common.loading")}
      busy={busy}
      onRun={run}
    >
      <DateRange testId={testId} from={from} to={to} onFrom={setFrom} onTo={setTo} />
    </ExportCard>
  );
}
