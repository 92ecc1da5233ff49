// A react-icons set is one module, and a module lands whole in one script: every icon any screen
// names would come with the first screen. At build time each named icon becomes a module of its
// own, taken from the set's file, so it goes with the screens that draw it.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const packages = join(dirname(fileURLToPath(import.meta.url)), '../node_modules');
const prefix = '\0icon:';
const importPattern = /import\s*\{([^}]*)\}\s*from\s*(['"])react-icons\/(\w+)\2;?/g;

/** Each icon's function text in a set's file, by name. */
const sets = new Map();
function iconsOf(set) {
  if (!sets.has(set)) {
    const source = readFileSync(join(packages, 'react-icons', set, 'index.mjs'), 'utf8');
    const icons = new Map();
    for (const match of source.matchAll(/^export function (\w+) \(props\) \{\n[\s\S]*?\n\};$/gm))
      icons.set(match[1], match[0]);
    sets.set(set, icons);
  }
  return sets.get(set);
}

/** The import of each named icon from its own module; null when the list holds anything but icon names. */
function perIconImports(list, set) {
  const names = list
    .split(',')
    .map((part) => part.trim())
    .filter(Boolean);
  const imports = [];
  for (const name of names) {
    const [imported, local = imported] = name.split(/\s+as\s+/);
    if (!iconsOf(set).has(imported)) return null;
    imports.push(`import { ${imported} as ${local} } from '${prefix}${set}/${imported}';`);
  }
  return imports.join(' ');
}

export function iconModules() {
  return {
    name: 'icon-modules',
    apply: 'build',
    enforce: 'pre',
    transform(code, id) {
      if (id.includes('/node_modules/') || !/\.[jt]sx?$/.test(id) || !code.includes('react-icons/')) return null;
      let changed = false;
      const result = code.replace(importPattern, (whole, list, _quote, set) => {
        const replacement = perIconImports(list, set);
        if (replacement === null) return whole;
        changed = true;
        // Kept on as many lines, so the source map's lines still match.
        return replacement + '\n'.repeat(whole.split('\n').length - 1);
      });
      return changed ? { code: result, map: null } : null;
    },
    resolveId(source) {
      return source.startsWith(prefix) ? source : null;
    },
    load(id) {
      if (!id.startsWith(prefix)) return null;
      const [set, name] = id.slice(prefix.length).split('/');
      return `import { GenIcon } from 'react-icons/lib';\n${iconsOf(set).get(name)}\n`;
    },
  };
}
