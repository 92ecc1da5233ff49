import { Table } from '@web/foundation/ui';
import { useWindowVirtualizer, type Virtualizer } from '@tanstack/react-virtual';
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type Key, type ReactNode } from 'react';

export interface VirtualTableBodyProps<R extends object> {
  rows: readonly R[];
  rowKey: (row: R) => Key;
  renderRow: (row: R) => ReactNode;
  /** A row's height before it is drawn and measured. */
  estimatedRowPx?: number;
}

/**
 * A table body that draws only the rows near the window's view: a list of thousands costs what a
 * screenful costs, and the space of the rows not drawn is kept above and below, so the page scrolls
 * as if they were there.
 */
// A list this short is drawn whole: it costs little, and the browser's own search still finds every row.
const DRAWN_WHOLE = 30;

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
  const virtualizer = useWindowVirtualizer({
    count: rows.length,
    estimateSize: () => typical.current ?? estimatedRowPx,
    overscan: 6,
    scrollMargin: top,
    getItemKey: (index) => rowKey(rows[index]),
    // A scroll step draws with the next frame instead of inside the scroll event.
    useFlushSync: false,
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
            for (const entry of entries) {
              const index = Number(entry.target.getAttribute('data-index'));
              const height = entry.borderBoxSize?.[0]?.blockSize ?? entry.contentRect.height;
              if (!entry.target.isConnected || !Number.isInteger(index) || height === 0) continue;
              if (typical.current === undefined) {
                typical.current = height;
                latest.current.measure();
              }
              latest.current.resizeItem(index, height);
            }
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
