// Types of the bulk seeding for TypeScript callers (unit tests).
/* eslint-disable @typescript-eslint/no-explicit-any */
export function seedKits(data: any, count: number): void;
export function seedSurgeries(data: any, count: number, now?: Date): void;
