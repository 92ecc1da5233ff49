// The browser compiles each script of the first screen on its own background thread, so the
// libraries every screen needs go in a few files of their own, compiled side by side instead of
// one after the other. Only what the entry loads statically is grouped: a module that a lazily
// loaded screen alone uses stays with that screen, so the first screen loads no more than before.

/** Library groups of the start, by package path; the first that matches names the file. */
const startGroups = [
  ['react', /\/node_modules\/(react|react-dom|scheduler)\//],
  ['router', /\/node_modules\/react-router\//],
  [
    'forms',
    /\/node_modules\/(react-hook-form|@hookform|yup|property-expr|tiny-case|toposort|@tanstack|i18next|react-i18next)\//,
  ],
];

/** Every module the entries load without a dynamic import. */
function staticallyLoaded(getModuleInfo, getModuleIds) {
  const loaded = new Set();
  const pending = [...getModuleIds()].filter((id) => getModuleInfo(id)?.isEntry);
  while (pending.length) {
    const id = pending.pop();
    if (loaded.has(id)) continue;
    loaded.add(id);
    pending.push(...(getModuleInfo(id)?.importedIds ?? []));
  }
  return loaded;
}

let cache;
/** The output's manualChunks: a start group's name for a library module the entry loads statically. */
export function startChunk(id, { getModuleInfo, getModuleIds }) {
  if (!cache || cache.getModuleInfo !== getModuleInfo)
    cache = { getModuleInfo, loaded: staticallyLoaded(getModuleInfo, getModuleIds) };
  if (!cache.loaded.has(id)) return undefined;
  return startGroups.find(([, pattern]) => pattern.test(id))?.[0];
}
