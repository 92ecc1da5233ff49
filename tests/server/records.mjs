// The filters and orders the list documents send, applied to seeded records.

/** A record matches a `where` of plain values and { in, contains, equals } conditions. */
export function matches(record, where = {}) {
  return Object.entries(where ?? {}).every(([field, condition]) => {
    const value = record[field];
    if (condition && typeof condition === 'object' && !Array.isArray(condition)) {
      if ('in' in condition) return condition.in.includes(value);
      if ('contains' in condition)
        return String(value ?? '')
          .toLowerCase()
          .includes(String(condition.contains).toLowerCase());
      if ('equals' in condition) return value === condition.equals;
      return true;
    }
    return value === condition;
  });
}

/** Records in a document's `orderBy`: one field, ascending or "desc", or one field of a nested record. */
export function sortBy(records, orderBy) {
  const [field, direction] = Object.entries(orderBy ?? {})[0] ?? [];
  if (!field) return records;
  const keyOf = (record) =>
    direction && typeof direction === 'object' ? record[field]?.[Object.keys(direction)[0]] : record[field];
  const sign = (typeof direction === 'object' ? Object.values(direction)[0] : direction) === 'desc' ? -1 : 1;
  return [...records].sort((a, b) => sign * String(keyOf(a) ?? '').localeCompare(String(keyOf(b) ?? '')));
}
