import { RichText, T } from '@web/foundation';
import { Text } from '@web/foundation/ui';

export interface ReadProgressProps {
  current: number | 'none';
  total: number;
  color?: string;
  /** Plural keys of the read and total counts, and the text for none read. */
  usedKey?: string;
  totalKey?: string;
  fallbackKey?: string;
}

/** "3 Materiais lidos de 5 Materiais totais", the numbers bold. */
export function ReadProgress({
  current,
  total,
  color,
  usedKey = 'materialRead',
  totalKey = 'materialTotal',
  fallbackKey = 'noneMaterialRead',
}: ReadProgressProps) {
  const none = current === 'none' || current === 0;
  return (
    <Text textAlign="center" color={color} w="full" data-read-progress={none ? 0 : current}>
      {none ? (
        <RichText i18nKey={`plural:${fallbackKey}`} values={{ total }} />
      ) : (
        <>
          <b>{current}</b> {T(`plural:${usedKey}`, { count: current }).replace(String(current), '').trim()}{' '}
          {T('common:of')} <b>{total}</b> {T(`plural:${totalKey}`, { count: total })}
        </>
      )}
    </Text>
  );
}
