import { inputClass } from "../../../core/components/controlStyles";
import { parseEuroInput } from "../../../core/format/money";
import { centsAsInput } from "../euro";

interface Props {
  value: string;
  onChange: (text: string) => void;
  placeholder: string;
  testId?: string;
  autoFocus?: boolean;
}

/** A euro amount; leaving the field writes a readable amount out with two decimals. */
export function AmountInput({ value, onChange, placeholder, testId, autoFocus }: Props) {
  return (
    <input
      className={inputClass}
      inputMode="decimal"
      placeholder={placeholder}
      value={value}
      autoFocus={autoFocus}
      onChange={(e) => onChange(e.target.value)}
      onBlur={() => {
        const cents = parseEuroInput(value);
        if (cents !== undefined && cents !== 0) onChange(centsAsInput(cents));
      }}
      data-testid={testId}
    />
  );
}
