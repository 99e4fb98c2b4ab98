import { Line, LineChart } from "recharts";

/** A small line of a month's values, without axes, dots or motion. */
export function Sparkline({ values }: { values: readonly number[] }) {
  if (values.length < 2) return null;
  return (
    <LineChart width={80} height={36} data={values.map((v) => ({ v }))}>
      <Line type="monotone" dataKey="v" stroke="#E8736C" strokeWidth={1.5} dot={false} isAnimationActive={false} />
    </LineChart>
  );
}
