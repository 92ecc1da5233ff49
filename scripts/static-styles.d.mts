import type { PluginObj } from '@babel/core';
import type { Plugin } from 'vite';
export interface StaticStyles {
  babel: () => PluginObj;
  babelOptions: (id: string) => { plugins: Array<() => PluginObj> };
  check: Plugin;
  factory: Plugin;
  written: Set<string>;
}
export function staticStyles(options: { root: string; components?: string; barrels?: string[] }): Promise<StaticStyles>;
export function classesIn(sheet: string): string[];
