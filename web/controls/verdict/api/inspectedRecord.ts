export interface InspectedRecord {
  id: number;
  name?: string | null;
}

/** The inspection documents take one variable, `input`. */
export type InputOf<I> = { input: I } & Record<string, unknown>;
