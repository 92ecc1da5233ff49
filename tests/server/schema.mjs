// Builds the schema from every .graphql file under schema/, in name order.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildSchema, GraphQLScalarType, Kind, valueFromASTUntyped } from 'graphql';

const schemaDir = join(dirname(fileURLToPath(import.meta.url)), 'schema');

export function schemaText() {
  return readdirSync(schemaDir)
    .filter((name) => name.endsWith('.graphql'))
    .sort()
    .map((name) => readFileSync(join(schemaDir, name), 'utf8'))
    .join('\n');
}

const JSONScalar = new GraphQLScalarType({
  name: 'JSON',
  serialize: (value) => value,
  parseValue: (value) => value,
  parseLiteral: (ast, variables) => (ast.kind === Kind.NULL ? null : valueFromASTUntyped(ast, variables)),
});

export function loadSchema() {
  const schema = buildSchema(schemaText());
  const json = schema.getType('JSON');
  Object.assign(json, {
    serialize: JSONScalar.serialize,
    parseValue: JSONScalar.parseValue,
    parseLiteral: JSONScalar.parseLiteral,
  });
  // A time in a list's filter form: an ISO text the clock can read, else the `where` is refused.
  Object.assign(schema.getType('Timestamp') ?? {}, {
    parseValue: (value) => {
      if (typeof value !== 'string' || Number.isNaN(Date.parse(value))) throw new TypeError(`not a time: ${value}`);
      return value;
    },
  });
  return schema;
}
