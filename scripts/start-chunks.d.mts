import type { GetManualChunk } from 'rollup';
export const startGroups: [string, RegExp][];
export const startChunk: GetManualChunk;
