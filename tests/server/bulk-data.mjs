// A hospital's volume of records for the speed measurements: copies of the seeded kits and
// surgeries (`--seed-kits N`, `--seed-surgeries N`), laid over the seed.

/** Adds `count` kits, copies of the seeded ones in turn, each with its own id, code and name. */
export function seedKits(data, count) {
  const models = [...(data.kits ?? [])];
  if (!models.length || count <= 0) return;
  const first = Math.max(0, ...models.map((kit) => kit.id)) + 1;
  for (let index = 0; index < count; index++) {
    const model = models[index % models.length];
    const id = first + index;
    data.kits.push({
      ...model,
      id,
      name: `${model.name} ${index + 1}`,
      barcode: `KIT-${id}`,
      kitItems: (model.kitItems ?? []).map((item, place) => ({ ...item, id: id * 1000 + place + 1, kitId: id })),
    });
  }
}

/**
 * Adds `count` surgeries in the month of `now`, spread over its days between 7:00 and 18:00, each with
 * two or three of the seeded kits, copies of the seeded surgeries in turn.
 */
export function seedSurgeries(data, count, now = new Date()) {
  const models = [...(data.surgeryRecords ?? [])];
  if (!models.length || count <= 0) return;
  const days = new Date(now.getFullYear(), now.getMonth() + 1, 0).getDate();
  const kitIds = (data.kits ?? []).map((kit) => kit.id);
  const first = Math.max(0, ...models.map((surgery) => surgery.id)) + 1;
  for (let index = 0; index < count; index++) {
    const model = models[index % models.length];
    const start = new Date(now.getFullYear(), now.getMonth(), 1 + (index % days), 7 + (index % 12));
    const kits = kitIds.length
      ? [0, 1, 2].slice(0, 2 + (index % 2)).map((k) => kitIds[(index * 3 + k) % kitIds.length])
      : [];
    data.surgeryRecords.push({
      ...model,
      id: first + index,
      name: `${model.name} ${index + 1}`,
      startDate: start.toISOString(),
      endDate: new Date(start.getTime() + 90 * 60_000).toISOString(),
      startedAt: null,
      endedAt: null,
      isCancelled: false,
      kitIds: kits,
    });
  }
}
