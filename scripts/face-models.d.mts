import type { Plugin } from 'vite';
export const modelSource: string;
export const modelTarget: string;
export const wasmSource: string;
export const wasmTarget: string;
export const wasmFiles: string[];
export function copyFaceModels(source?: string, target?: string): string[];
export function copyFaceWasm(source?: string, target?: string): string[];
export function faceModels(): Plugin;
