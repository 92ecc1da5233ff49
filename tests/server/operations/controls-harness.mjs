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

export const handlers = {
  HarnessNames: (_variables, { data }) => ({ harnessNames: data.harnessNames ?? harnessNames() }),
};
