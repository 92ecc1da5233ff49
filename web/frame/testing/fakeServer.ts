// In-process twin of the test GraphQL server for unit tests: the same schema and operation
// handlers, answered through a stubbed `fetch`, so fake timers drive polling without sockets.
import {
  buildSchema,
  execute,
  getOperationAST,
  Kind,
  parse,
  validate,
  valueFromASTUntyped,
  type GraphQLSchema,
} from 'graphql';

type OperationHandler = (variables: Record<string, unknown>, context: { data: Record<string, unknown> }) => unknown;

const schemaFiles = import.meta.glob<string>('../../../tests/server/schema/*.graphql', {
  eager: true,
  query: '?raw',
  import: 'default',
});
const operationModules = import.meta.glob<{ handlers?: Record<string, OperationHandler> }>(
  '../../../tests/server/operations/*.mjs',
  { eager: true },
);
const dataModule = Object.values(
  import.meta.glob<{ seedData: () => Record<string, unknown> }>('../../../tests/server/data.mjs', { eager: true }),
)[0];

function loadSchema(): GraphQLSchema {
  const text = Object.keys(schemaFiles)
    .sort()
    .map((name) => schemaFiles[name])
    .join('\n');
  const built = buildSchema(text);
  Object.assign(built.getType('JSON')!, {
    serialize: (value: unknown) => value,
    parseValue: (value: unknown) => value,
    parseLiteral: (ast: Parameters<typeof valueFromASTUntyped>[0], variables?: Record<string, unknown>) =>
      ast.kind === Kind.NULL ? null : valueFromASTUntyped(ast, variables),
  });
  return built;
}

function loadHandlers(): Record<string, OperationHandler> {
  return Object.assign({}, ...Object.values(operationModules).map((module) => module.handlers ?? {}));
}

const seedData = () => dataModule.seedData();

export interface RecordedRequest {
  operationName?: string;
  variables: Record<string, unknown>;
  headers: Record<string, string>;
  errors: string[];
}

let schema: GraphQLSchema | undefined;
let handlers: Record<string, OperationHandler> | undefined;

export async function createFakeServer() {
  schema ??= loadSchema();
  handlers ??= loadHandlers();
  const data = seedData() as Record<string, unknown>;
  const requests: RecordedRequest[] = [];
  const failing = new Set<string>();

  // A plain reply object: a real Response reads its body through streams, which fake timers cannot settle.
  const reply = (payload: unknown) => {
    const text = JSON.stringify(payload);
    return {
      ok: true,
      status: 200,
      headers: new Headers({ 'Content-Type': 'application/json' }),
      json: async () => JSON.parse(text),
      text: async () => text,
    } as unknown as Response;
  };

  const fetch = async (_url: string | URL | Request, init?: RequestInit): Promise<Response> => {
    const body = JSON.parse(String(init?.body ?? '{}'));
    const record: RecordedRequest = {
      operationName: body.operationName,
      variables: body.variables ?? {},
      headers: (init?.headers ?? {}) as Record<string, string>,
      errors: [],
    };
    requests.push(record);
    const document = parse(String(body.query));
    const problems = validate(schema!, document);
    if (problems.length > 0) {
      record.errors.push(...problems.map((problem) => problem.message));
      return reply({
        data: null,
        errors: problems.map((p) => ({ message: p.message, code: 'GRAPHQL_VALIDATION_FAILED' })),
      });
    }
    const name = getOperationAST(document, body.operationName)?.name?.value ?? '';
    if (failing.has(name))
      return reply({ data: null, errors: [{ message: 'Injected failure', code: 'INTERNAL_SERVER_ERROR' }] });
    const handler = handlers![name];
    if (!handler)
      return reply({ data: null, errors: [{ message: `No handler for ${name}`, code: 'NOT_IMPLEMENTED' }] });
    const rootValue = await handler(record.variables, { data });
    const result = await execute({ schema: schema!, document, rootValue, variableValues: record.variables });
    return reply(
      result.errors?.length ? { data: null, errors: result.errors.map((e) => ({ message: e.message })) } : result,
    );
  };

  return {
    fetch,
    data,
    requests,
    requestsFor: (operationName: string) => requests.filter((request) => request.operationName === operationName),
    /** Makes every later request of the operation fail until `recover`. */
    fail: (operationName: string) => failing.add(operationName),
    recover: (operationName: string) => failing.delete(operationName),
  };
}

export type FakeServer = Awaited<ReturnType<typeof createFakeServer>>;
