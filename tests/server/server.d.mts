// Types of the test GraphQL server for TypeScript callers (unit tests, Playwright fixtures).
export interface RecordedRequest {
  at: number;
  method: string;
  path: string;
  headers: Record<string, string | undefined>;
  rawBody: string;
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  body: any;
  operationName?: string;
  variables?: Record<string, unknown>;
  query?: string;
  valid: boolean;
  errors: string[];
  /** An injection altered its reply. */
  injected?: boolean;
}

export interface Injection {
  operationName?: string;
  times?: number;
  delayMs?: number;
  status?: number;
  body?: unknown;
  error?: { message: string; code?: string; data?: unknown };
  data?: unknown;
  reply?: unknown;
  network?: boolean;
  /** The record is made, then the connection drops: before any reply byte, or after the status line. */
  cut?: true | 'partial';
  /** Takes the request and never answers. */
  hold?: boolean;
  /** A reply body sent as it stands. */
  text?: string;
}

export interface TestServer {
  url: string;
  port: number;
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  readonly data: any;
  readonly requests: RecordedRequest[];
  requestsFor(operationName: string): RecordedRequest[];
  clearRequests(): void;
  inject(injection: Injection): void;
  /** Drops the injections of one operation, or every one without a name. */
  recover(operationName?: string): void;
  reset(): void;
  close(): Promise<void>;
}

export class ServerFailure extends Error {
  constructor(message: string, code?: string, data?: unknown);
  code: string;
  data: unknown;
}

export function startTestServer(options?: {
  port?: number;
  host?: string;
  demo?: boolean;
  origins?: string[];
  uploadsDir?: string;
}): Promise<TestServer>;

/** The same server answering through its own `fetch`, without sockets. */
export interface InProcessServer extends Omit<TestServer, 'port'> {
  fetch(input: string | URL | Request, init?: RequestInit): Promise<Response>;
}

export function createInProcessServer(options?: { demo?: boolean; url?: string }): Promise<InProcessServer>;
