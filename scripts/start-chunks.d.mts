import type { GetManualChunk } from 'rollup';
export const startChunk: GetManualChunk;
