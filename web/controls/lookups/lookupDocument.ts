import type { TypedDocument, Variables } from '@web/foundation';

/** One choice of a lookup: a record's id and name, and its code where the choices are an enumeration. */
export type LookupRecord = { id: number; name: string; code?: string };

/** A document that delivers the choices of a lookup; its variables come from the field or the filter. */
export type LookupDocument = TypedDocument<LookupRecord[], Variables>;
