// The one transport of every server request, the error shape of failures and the cache hooks.
import {
  useMutation,
  useQuery,
  type QueryKey,
  type UseMutationOptions,
  type UseMutationResult,
  type UseQueryOptions,
  type UseQueryResult,
} from '@tanstack/react-query';
import { useRef } from 'react';
import { getLocalSetting, loadKioskSettings, readNativeSettings, type KioskSettings } from './native';
import { loadedName, loadedServerAddress, positiveNumber } from './settings';
import { readAccessToken } from './session-storage';

export type Variables = Record<string, unknown>;

/** What a document without variables takes. */
export type NoVariables = Record<string, never>;

declare const documentTypes: unique symbol;

/**
 * A document's text that also carries, for the compiler only, what it delivers (the value of the
 * reply's first field, as `runDocument` unwraps it) and the variables it takes. At run time it is
 * the very text, so what is sent is the text as written.
 */
export type TypedDocument<Result, Vars extends object | void = NoVariables> = string & {
  readonly [documentTypes]: { result: Result; variables: Vars };
};

/** What a document delivers. */
export type ResultOf<D> = D extends TypedDocument<infer Result, object | void> ? Result : never;

/** The variables a document takes. */
export type VariablesOf<D> = D extends TypedDocument<unknown, infer Vars> ? Vars : never;

const declared = new Set<string>();

/**
 * Declares a document with its result and variable types, e.g.
 * `typedDocument<AuthUser, { input: UserAuthInput }>(\`mutation Login(...) { ... }\`)`.
 */
export function typedDocument<Result, Vars extends object | void = NoVariables>(
  text: string,
): TypedDocument<Result, Vars> {
  declared.add(text);
  return text as TypedDocument<Result, Vars>;
}

/** Every document declared so far, so a test can check each against the server's schema. */
export function declaredDocuments(): string[] {
  return [...declared];
}

/** Variables may be left out when every one of them is optional. */
type VariablesArgument<Vars> = Record<never, never> extends Vars ? [variables?: Vars] : [variables: Vars];

export interface GraphQLErrorEntry {
  message?: string;
  code?: string;
  data?: Record<string, unknown>;
  [key: string]: unknown;
}

export interface ServerError {
  message: string;
  code: string;
  data: Record<string, unknown>;
  error: unknown;
}

/** A failure reply: success status with a non-empty `errors` list. */
export class GraphQLReplyError extends Error {
  readonly errors: GraphQLErrorEntry[];
  readonly response: unknown;
  constructor(errors: GraphQLErrorEntry[], response: unknown) {
    super(typeof errors[0]?.message === 'string' ? errors[0].message : 'GraphQL error');
    this.name = 'GraphQLReplyError';
    this.errors = errors;
    this.response = response;
  }
}

/** A reply with a status other than success; its body is not read. */
export class HttpStatusError extends Error {
  readonly status: number;
  constructor(status: number) {
    super(`HTTP status ${status}`);
    this.name = 'HttpStatusError';
    this.status = status;
  }
}

/** A request the server did not answer within the bound: it was given up, whatever came of it there. */
export class RequestTimeoutError extends Error {
  constructor(milliseconds: number) {
    super(`No reply within ${milliseconds} ms`);
    this.name = 'RequestTimeoutError';
  }
}

// A server that takes a request and never answers must not hold a screen for good; 30 s leaves a
// slow server room. The kiosk setting `requestTimeoutSeconds` sets it (tests make it short).
const DEFAULT_REQUEST_TIMEOUT_SECONDS = 30;
let requestTimeout: number | undefined;

/** How long a request may wait for its whole reply, in milliseconds. */
export function requestTimeoutMs(): number {
  requestTimeout ??= positiveNumber(getLocalSetting('requestTimeoutSeconds'), DEFAULT_REQUEST_TIMEOUT_SECONDS) * 1000;
  return requestTimeout;
}

const OPERATION_KEYWORDS = new Set(['query', 'mutation', 'subscription']);
const IGNORED = /[\s,\uFEFF]*/y;
// A block string, a string, a comment, a name, or one punctuation character.
const TOKEN = /"""(?:\\"""|[^])*?"""|"(?:\\.|[^"\\\n\r])*"|#[^\n\r]*|[_A-Za-z][_0-9A-Za-z]*|[^\s,\uFEFF]/y;

/**
 * The name of the document's only operation; none when unnamed, several or unbalanced. Only the top
 * level is read, so the page need not carry a whole GraphQL parser for one name.
 */
export function operationNameOf(document: string): string | undefined {
  let braces = 0;
  let parentheses = 0;
  let operations = 0;
  let name: string | undefined;
  // Between a definition's keyword and its selection set; 'name' right after an operation keyword.
  let header: 'none' | 'name' | 'rest' = 'none';
  let at = 0;
  for (;;) {
    IGNORED.lastIndex = at;
    IGNORED.exec(document);
    at = IGNORED.lastIndex;
    if (at >= document.length) break;
    TOKEN.lastIndex = at;
    const token = TOKEN.exec(document)?.[0];
    if (token === undefined) return undefined;
    at = TOKEN.lastIndex;
    // A quote no string pattern took is a string left open.
    if (token === '"') return undefined;
    if (token.startsWith('#') || token.startsWith('"')) continue;
    if (token === '(') parentheses++;
    else if (token === ')' && --parentheses < 0) return undefined;
    // Variables and their default values (which may hold braces) are not selections.
    if (parentheses > 0 || token === ')') {
      if (header === 'name') header = 'rest';
      continue;
    }
    if (token === '{') {
      if (braces === 0 && header === 'none') operations++;
      braces++;
      header = 'none';
    } else if (token === '}') {
      if (--braces < 0) return undefined;
    } else if (braces > 0) {
      continue;
    } else if (header === 'name') {
      if (/^[_A-Za-z]/.test(token)) name = token;
      header = 'rest';
    } else if (header === 'none' && OPERATION_KEYWORDS.has(token)) {
      operations++;
      name = undefined;
      header = 'name';
    } else if (header === 'none' && token === 'fragment') {
      header = 'rest';
    }
  }
  if (braces !== 0 || parentheses !== 0) return undefined;
  return operations === 1 ? name : undefined;
}

async function kioskName(): Promise<string | undefined> {
  if (loadedName) return loadedName;
  const name = (await loadKioskSettings()).name;
  return typeof name === 'string' && name !== '' ? name : undefined;
}

async function serverAddress(): Promise<string | undefined> {
  if (loadedServerAddress) return loadedServerAddress;
  const address = (await readNativeSettings()).serverAddress;
  return typeof address === 'string' && address !== '' ? address : undefined;
}

export async function withSource(variables?: Variables): Promise<Variables> {
  const source = await kioskName();
  const copy: Variables = { ...(variables ?? {}) };
  if (source !== undefined) copy.source = source;
  else delete copy.source;
  return copy;
}

export function unwrapResult<T = unknown>(data: unknown): T {
  if (data === undefined || data === null || typeof data !== 'object') throw new Error('Invalid response format');
  const keys = Object.keys(data);
  return (keys.length > 0 ? (data as Record<string, unknown>)[keys[0]] : undefined) as T;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Sends one request and resolves with the reply's `data`. */
export async function requestGraphQL(document: string, variables?: Variables): Promise<unknown> {
  const body: Record<string, unknown> = { query: document, variables: await withSource(variables) };
  const address = await serverAddress();
  if (!address) throw new TypeError('SERVER_ADDRESS variable must be defined!');
  const operationName = operationNameOf(document);
  if (operationName !== undefined) body.operationName = operationName;
  const headers: Record<string, string> = {
    'Content-Type': 'application/json',
    Accept: 'application/graphql-response+json, application/json',
  };
  const token = readAccessToken();
  if (token) headers.Authorization = `Bearer ${token}`;
  const bound = requestTimeoutMs();
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(new RequestTimeoutError(bound)), bound);
  let reply: unknown;
  try {
    const response = await fetch(`${address.replace(/\/+$/, '')}/graphql`, {
      method: 'POST',
      headers,
      body: JSON.stringify(body),
      signal: abort.signal,
    });
    if (!response.ok) throw new HttpStatusError(response.status);
    reply = await response.json();
  } catch (failure) {
    throw abort.signal.aborted ? new RequestTimeoutError(bound) : failure;
  } finally {
    clearTimeout(timer);
  }
  if (!isObject(reply)) throw new Error('Invalid response format');
  if (Array.isArray(reply.errors) && reply.errors.length > 0) {
    throw new GraphQLReplyError(reply.errors as GraphQLErrorEntry[], reply);
  }
  return reply.data;
}

/** The error's data when it is of the shape `is` checks, else none: the server's data are never taken on trust. */
export function errorDataOf<T>(
  error: { data?: unknown } | null | undefined,
  is: (data: unknown) => data is T,
): T | undefined {
  const data = error?.data;
  return is(data) ? data : undefined;
}

export function isServerError(value: unknown): value is ServerError {
  return isObject(value) && typeof value.message === 'string' && typeof value.code === 'string' && 'error' in value;
}

/**
 * Whether a request failed without the server's answer: cut, unanswered within the bound, an error
 * status or an unreadable body. The server may still have done what it was asked.
 */
export function isWithoutAnswer(failure: unknown): boolean {
  const error = isServerError(failure) ? failure.error : failure;
  return !(error instanceof GraphQLReplyError);
}

export function toServerError(failure: unknown): ServerError {
  if (isServerError(failure)) return failure;
  const first = failure instanceof GraphQLReplyError ? failure.errors[0] : undefined;
  return {
    message: typeof first?.message === 'string' ? first.message : 'Unknown error',
    code: typeof first?.code === 'string' ? first.code : 'UNKNOWN_ERROR',
    data: isObject(first?.data) ? first.data : {},
    error: failure,
  };
}

async function run<Result>(document: TypedDocument<Result, object | void>, variables?: object | void): Promise<Result> {
  try {
    return unwrapResult<Result>(await requestGraphQL(document, (variables ?? undefined) as Variables | undefined));
  } catch (failure) {
    throw toServerError(failure);
  }
}

/** Sends a document and delivers the first field of the reply, failing with a `ServerError`. */
export function runDocument<Result, Vars extends object | void>(
  document: TypedDocument<Result, Vars>,
  ...[variables]: VariablesArgument<Vars>
): Promise<Result> {
  return run(document, variables);
}

export type ServerQueryOptions<T> = Partial<UseQueryOptions<T, ServerError, T, QueryKey>>;

export function serverQueryKey(document: string, variables?: object): QueryKey {
  return [document, variables];
}

export function useServerQuery<Result, Vars extends object>(
  document: TypedDocument<Result, Vars>,
  ...[variables, options]: [...VariablesArgument<Vars>, options?: ServerQueryOptions<Result>]
): UseQueryResult<Result, ServerError> {
  return useQuery<Result, ServerError, Result, QueryKey>({
    queryKey: serverQueryKey(document, variables),
    queryFn: () => run(document, variables),
    ...options,
  });
}

export type ServerMutationOptions<T, V extends object | void = Variables> = Partial<
  UseMutationOptions<T, ServerError, V>
>;

/** The query options of a document's hook. */
export type QueryOptionsOf<D> = ServerQueryOptions<ResultOf<D>>;

/** The mutation options of a document's hook. */
export type MutationOptionsOf<D> = ServerMutationOptions<ResultOf<D>, VariablesOf<D>>;

export function useServerMutation<Result, Vars extends object | void>(
  document: TypedDocument<Result, Vars>,
  options?: ServerMutationOptions<Result, Vars>,
): UseMutationResult<Result, ServerError, Vars> {
  return useMutation<Result, ServerError, Vars>({
    mutationKey: [document],
    mutationFn: (variables: Vars) => run(document, variables),
    ...options,
  });
}

/** The server-side kiosk settings. */
export const ConfigsDocument = typedDocument<KioskSettings | null>(/* GraphQL */ `
  query Configs {
    configs
  }
`);

/** How a final send is checked when its reply is lost: the server's API takes no request key. */
export interface ReadBack<Result, Vars> {
  /** What the send would have made, read from the server; undefined when it is not there. */
  readBack: (variables: Vars) => Promise<Result | undefined>;
  /** A refusal saying the record already exists: it may be the send's own record, made by a lost try. */
  alreadyMade?: (error: ServerError) => boolean;
}

// Failures of a final send whose record may have been made: its read back did not answer either.
const fateUnknown = new WeakSet<object>();

/**
 * Sends once and, when that fails without the server's answer or is refused as already made, reads
 * back what it would have made: found, it is the send's success; else the first failure stands.
 */
export async function sendOnce<Result, Vars>(
  send: () => Promise<Result>,
  variables: Vars,
  check: ReadBack<Result, Vars>,
): Promise<Result> {
  let error: ServerError;
  try {
    return await send();
  } catch (failure) {
    error = toServerError(failure);
  }
  if (!isWithoutAnswer(error) && !check.alreadyMade?.(error)) throw error;
  let found: Result | undefined;
  try {
    found = await check.readBack(variables);
  } catch {
    fateUnknown.add(error);
    throw error;
  }
  if (found !== undefined) return found;
  throw error;
}

/**
 * A final send's mutation hook: a lost reply is read back before it counts as a failure, and the
 * next try after a failure whose fate stayed unknown reads back first, so a retry makes no second record.
 */
export function useFinalMutation<Result, Vars extends object | void>(
  document: TypedDocument<Result, Vars>,
  check: ReadBack<Result, Vars>,
  options?: ServerMutationOptions<Result, Vars>,
): UseMutationResult<Result, ServerError, Vars> {
  const unknownFate = useRef(false);
  return useMutation<Result, ServerError, Vars>({
    mutationKey: [document],
    mutationFn: async (variables: Vars) => {
      const send = () => run(document, variables);
      try {
        const earlier = unknownFate.current ? await check.readBack(variables).catch(() => undefined) : undefined;
        const result = earlier !== undefined ? earlier : await sendOnce(send, variables, check);
        unknownFate.current = false;
        return result;
      } catch (failure) {
        unknownFate.current = typeof failure === 'object' && failure !== null && fateUnknown.has(failure);
        throw failure;
      }
    },
    ...options,
  });
}
