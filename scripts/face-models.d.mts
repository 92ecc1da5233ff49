import type { Plugin } from 'vite';
export const modelSource: string;
export const modelTarget: string;
export function copyFaceModels(source?: string, target?: string): string[];
export function faceModels(): Plugin;
