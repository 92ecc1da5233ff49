// The lookup of the controls' test harness page: every seeded name, as a lookup returns them.
export function harnessNames(count = 50) {
  const stems = ['Abcesso', 'Pinça', 'Tesoura', 'Cabo', 'Afastador'];
  return Array.from({ length: count }, (_, index) => ({
    id: index + 1,
    name:
      index < 45 ? `${stems[index % stems.length]} xabc ${String(index + 1).padStart(2, '0')}` : `Outro ${index + 1}`,
    code: `CODE_${index + 1}`,
  }));
}

/** Names containing `where.name.contains`, ordered by `orderBy.name`, one page of them and their count. */
function harnessNamePage({ skip, take, orderBy, where }, data) {
  const needle = String(where?.name?.contains ?? '').toLowerCase();
  const found = (data.harnessNames ?? harnessNames()).filter((entry) => entry.name.toLowerCase().includes(needle));
  const sign = orderBy?.name === 'desc' ? -1 : 1;
  if (orderBy?.name) found.sort((a, b) => sign * a.name.localeCompare(b.name));
  const start = skip ?? 0;
  return { total: found.length, list: found.slice(start, take == null ? undefined : start + take) };
}

export const handlers = {
  HarnessNames: (_variables, { data }) => ({ harnessNames: data.harnessNames ?? harnessNames() }),
  HarnessNamePage: (variables, { data }) => ({ harnessNamePage: harnessNamePage(variables, data) }),
};
