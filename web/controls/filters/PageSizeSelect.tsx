import { Button, Flex, IconButton, NativeSelect, Text } from '@web/foundation/ui';
import { LuChevronLeft, LuChevronRight } from 'react-icons/lu';
import { T } from '@web/foundation';
import { useFilterContext } from './FilterContext';
import { pageNumbers } from './where';

export const PAGE_SIZES = [12, 24, 48, 96];

// The previous/next arrows and the page numbers, with gaps for long runs.
export function PageButtons({
  page,
  pages,
  onPage,
  ...rest
}: { page: number; pages: number; onPage: (page: number) => void } & Record<`data-${string}`, unknown>) {
  return (
    <Flex gap="1" align="center" {...rest}>
      <IconButton
        aria-label={T('common:previousPage')}
        variant="ghost"
        disabled={page <= 1}
        onClick={() => onPage(page - 1)}
      >
        <LuChevronLeft />
      </IconButton>
      {pageNumbers(page, pages).map((number, index) =>
        number === null ? (
          <Text key={`gap-${index}`} px="2">
            …
          </Text>
        ) : (
          <Button
            key={number}
            variant={number === page ? 'outline' : 'ghost'}
            aria-current={number === page ? 'page' : undefined}
            onClick={() => onPage(number)}
          >
            {number}
          </Button>
        ),
      )}
      <IconButton
        aria-label={T('common:nextPage')}
        variant="ghost"
        disabled={page >= pages}
        onClick={() => onPage(page + 1)}
      >
        <LuChevronRight />
      </IconButton>
    </Flex>
  );
}

export function PageSizeSelect() {
  const { totalItems, itemsPerPage, page, setPage, setItemsPerPage } = useFilterContext();
  const pages = Math.max(1, Math.ceil(totalItems / itemsPerPage));
  return (
    <Flex align="center" justify="space-between" gap="4" py="4" data-page-size-select>
      <Text fontSize="sm" color="gray.500" data-total>
        {T('plural:itemWithCount', { count: totalItems })}
      </Text>
      <PageButtons page={page} pages={pages} onPage={setPage} data-pages />
      <NativeSelect.Root w="125px">
        <NativeSelect.Field
          aria-label={T('common:pageSize')}
          value={String(itemsPerPage)}
          onChange={(event) => setItemsPerPage(Number(event.target.value))}
        >
          <option value="" disabled hidden>
            {T('placeholder:select')}
          </option>
          {PAGE_SIZES.map((size) => (
            <option key={size} value={size}>
              {T('plural:itemWithCount_other', { count: size })}
            </option>
          ))}
        </NativeSelect.Field>
        <NativeSelect.Indicator />
      </NativeSelect.Root>
    </Flex>
  );
}
