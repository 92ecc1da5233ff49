import type { Resource } from 'i18next';

/** Builds language → namespace → key tree from files named <lang>/<namespace>.json. */
export function resourcesFromModules(modules: Record<string, unknown>): Resource {
  const resources: Resource = {};
  for (const [path, module] of Object.entries(modules)) {
    const match = /([^/]+)\/([^/]+)\.json$/.exec(path);
    if (!match) continue;
    const [, language, namespace] = match;
    const content = (module as { default?: unknown })?.default ?? module;
    resources[language] ??= {};
    resources[language][namespace] = content as Record<string, unknown>;
  }
  return resources;
}
