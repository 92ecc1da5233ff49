import { createStyleContext } from 'styled-system/jsx';
import { table } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(table);

/** A plain table: its looks (`size`, `variant`, `striped`, `interactive`, `stickyHeader`) are set on the root. */
export const Table = {
  Root: /* @__PURE__ */ withProvider('table', 'root'),
  Header: /* @__PURE__ */ withContext('thead', 'header'),
  Body: /* @__PURE__ */ withContext('tbody', 'body'),
  Footer: /* @__PURE__ */ withContext('tfoot', 'footer'),
  Row: /* @__PURE__ */ withContext('tr', 'row'),
  ColumnHeader: /* @__PURE__ */ withContext('th', 'columnHeader'),
  Cell: /* @__PURE__ */ withContext('td', 'cell'),
  Caption: /* @__PURE__ */ withContext('caption', 'caption'),
};
