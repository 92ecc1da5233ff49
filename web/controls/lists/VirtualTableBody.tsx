import { Table } from '@web/foundation/ui';
import {
  observeWindowOffset,
  observeWindowRect,
  Virtualizer,
  windowScroll,
  type Range,
  type VirtualizerOptions,
} from '@tanstack/react-virtual';
import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useReducer,
  useRef,
  useState,
  type Key,
  type ReactNode,
} from 'react';

export interface VirtualTableBodyProps<R extends object> {
  rows: readonly R[];
  rowKey: (row: R) => Key;
  renderRow: (row: R) => ReactNode;
  /** A row's height before it is drawn and measured. */
  estimatedRowPx?: number;
}

// A list this short is drawn whole: it costs little, and the browser's own search still finds every row.
const DRAWN_WHOLE = 30;

// Rows come and go in blocks: the rows drawn stay as they are while the view is within them, with a
// few rows to spare on either side, and are drawn again a block ahead of it both ways when it is not.
// Most scroll steps then leave the page as it is and only move what is drawn already, and the browser
// lays out and paints the table again once a block.
const BLOCK = 8;

function blockRanges() {
  let drawn: { first: number; last: number } | undefined;
  return ({ startIndex, endIndex, overscan, count }: Range) => {
    const first = Math.max(0, startIndex - overscan);
    const last = Math.min(count - 1, endIndex + overscan);
    if (!drawn || first < drawn.first || last > drawn.last || drawn.last > count - 1)
      drawn = { first: Math.max(0, first - BLOCK), last: Math.min(count - 1, last + BLOCK) };
    const { first: from, last: to } = drawn;
    return Array.from({ length: to - from + 1 }, (_, place) => from + place);
  };
}

type WindowOptions = Pick<
  VirtualizerOptions<Window, Element>,
  'count' | 'estimateSize' | 'overscan' | 'rangeExtractor' | 'scrollMargin' | 'getItemKey'
>;

// What the body draws for the virtualizer's present state: the first and last row and the space kept around them.
const drawnOf = (virtualizer: Virtualizer<Window, Element>) => {
  const shown = virtualizer.getVirtualItems();
  const margin = virtualizer.options.scrollMargin;
  return shown.length
    ? `${shown[0].index}:${shown[shown.length - 1].index}:${shown[0].start - margin}:${virtualizer.getTotalSize() - (shown[shown.length - 1].end - margin)}`
    : '';
};

/**
 * The window's virtualizer, drawn again only when what the body shows changes: a scroll step within a
 * block of rows costs no drawing at all.
 */
function useWindowRows(options: WindowOptions) {
  const [, redraw] = useReducer((count: number) => count + 1, 0);
  const drawn = useRef('');
  const resolved: VirtualizerOptions<Window, Element> = {
    getScrollElement: () => window,
    observeElementRect: observeWindowRect,
    observeElementOffset: observeWindowOffset,
    scrollToFn: windowScroll,
    initialOffset: () => window.scrollY,
    ...options,
    onChange: (instance) => {
      if (drawnOf(instance) !== drawn.current) redraw();
    },
  };
  const [virtualizer] = useState(() => new Virtualizer(resolved));
  virtualizer.setOptions(resolved);
  drawn.current = drawnOf(virtualizer);
  useLayoutEffect(() => virtualizer._didMount(), [virtualizer]);
  useLayoutEffect(() => virtualizer._willUpdate());
  return virtualizer;
}

/**
 * A table body that draws only the rows near the window's view: a list of thousands costs what a
 * screenful costs, and the space of the rows not drawn is kept above and below, so the page scrolls
 * as if they were there.
 */
export function VirtualTableBody<R extends object>(props: VirtualTableBodyProps<R>) {
  if (props.rows.length <= DRAWN_WHOLE) return <Table.Body>{props.rows.map((row) => props.renderRow(row))}</Table.Body>;
  return <WindowedRows {...props} />;
}

function WindowedRows<R extends object>({ rows, rowKey, renderRow, estimatedRowPx = 96 }: VirtualTableBodyProps<R>) {
  const body = useRef<HTMLTableSectionElement>(null);
  const [top, setTop] = useState(0);
  useLayoutEffect(() => {
    const element = body.current;
    if (!element) return;
    const measure = () => setTop(element.getBoundingClientRect().top + window.scrollY);
    measure();
    const observer = typeof ResizeObserver === 'undefined' ? undefined : new ResizeObserver(measure);
    observer?.observe(document.body);
    return () => observer?.disconnect();
  }, []);
  // Rows of one list are mostly of one height: the first one drawn gives the guess for the others, so
  // each row that comes in needs no correction of the whole list's offsets.
  const typical = useRef<number>(undefined);
  // The same functions from one drawing to the next: a new one makes the virtualizer place every row again.
  const estimateSize = useCallback(() => typical.current ?? estimatedRowPx, [estimatedRowPx]);
  const getItemKey = useCallback((index: number) => rowKey(rows[index]), [rows, rowKey]);
  const [rangeExtractor] = useState(blockRanges);
  const virtualizer = useWindowRows({
    count: rows.length,
    estimateSize,
    overscan: 2,
    rangeExtractor,
    scrollMargin: top,
    getItemKey,
  });
  const shown = virtualizer.getVirtualItems();
  // A row keeps its element while it is the same record, so scrolling draws only the rows coming in.
  const elementOf = useMemo(() => {
    const elements = new WeakMap<R, ReactNode>();
    return (row: R) => {
      if (!elements.has(row)) elements.set(row, renderRow(row));
      return elements.get(row);
    };
  }, [renderRow]);
  // The rows are the caller's own elements: each is watched for its size once drawn, by its place.
  // The size comes after the browser's own layout, so reading it never makes the browser lay out twice.
  const sizes = useRowSizes(virtualizer, typical);
  useLayoutEffect(() => {
    const drawn = [...(body.current?.children ?? [])].filter((row) => !row.hasAttribute('data-row-spacer'));
    drawn.forEach((row, place) => {
      const item = shown[place];
      if (!item) return;
      if (row.getAttribute('data-index') !== String(item.index)) row.setAttribute('data-index', String(item.index));
    });
    sizes.follow(drawn);
  });
  const before = shown.length ? shown[0].start - top : 0;
  const after = shown.length ? virtualizer.getTotalSize() - (shown[shown.length - 1].end - top) : 0;
  return (
    <Table.Body ref={body}>
      {before > 0 && <tr data-row-spacer aria-hidden style={{ height: before }} />}
      {shown.map((item) => elementOf(rows[item.index]))}
      {after > 0 && <tr data-row-spacer aria-hidden style={{ height: after }} />}
    </Table.Body>
  );
}

/** One size watcher for the rows drawn: it tells the virtualizer each row's height as the browser laid it out. */
function useRowSizes(virtualizer: Virtualizer<Window, Element>, typical: { current: number | undefined }) {
  const latest = useRef(virtualizer);
  latest.current = virtualizer;
  const [watcher] = useState(() => {
    const watched = new Set<Element>();
    const observer =
      typeof ResizeObserver === 'undefined'
        ? undefined
        : new ResizeObserver((entries) => {
            const sized: [number, number][] = [];
            for (const entry of entries) {
              const index = Number(entry.target.getAttribute('data-index'));
              // In whole pixels: a row drawn next to a spacer shares half a border less, and that half
              // pixel would move every row below it once more as the row scrolls on.
              const height = Math.round(entry.borderBoxSize?.[0]?.blockSize ?? entry.contentRect.height);
              if (!entry.target.isConnected || !Number.isInteger(index) || height === 0) continue;
              sized.push([index, height]);
            }
            if (typical.current === undefined && sized.length) {
              // The height most rows of the first screenful have: the first row alone can be a taller one.
              typical.current = mostCommon(sized.map(([, height]) => height));
              latest.current.measure();
            }
            for (const [index, height] of sized) latest.current.resizeItem(index, height);
          });
    return {
      follow(drawn: Element[]) {
        if (!observer) return;
        for (const row of watched)
          if (!row.isConnected) {
            observer.unobserve(row);
            watched.delete(row);
          }
        for (const row of drawn)
          if (!watched.has(row)) {
            observer.observe(row);
            watched.add(row);
          }
      },
      stop: () => {
        observer?.disconnect();
        watched.clear();
      },
    };
  });
  useEffect(() => watcher.stop, [watcher]);
  return watcher;
}

function mostCommon(values: number[]) {
  const counts = new Map<number, number>();
  for (const value of values) counts.set(value, (counts.get(value) ?? 0) + 1);
  return [...counts].reduce((best, next) => (next[1] > best[1] ? next : best))[0];
}
