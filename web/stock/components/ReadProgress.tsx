import { Text } from '@chakra-ui/react';
import { RichText, T } from '@web/foundation';

/** "2 Materiais lidos de 3 Materiais totais", the numbers bold. */
export function ReadProgress({ read, total, color }: { read: number; total: number; color?: string }) {
  return (
    <Text textAlign="center" color={color} w="full" data-read-progress={read}>
      {read === 0 ? (
        <RichText i18nKey="plural:noneMaterialRead" values={{ total }} />
      ) : (
        <>
          <b>{read}</b> {T('plural:materialRead', { count: read }).replace(String(read), '').trim()} {T('common:of')}{' '}
          <b>{total}</b> {T('plural:materialTotal', { count: total })}
        </>
      )}
    </Text>
  );
}
