// Builds the schema from every .graphql file under schema/, in name order.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { buildSchema, GraphQLScalarType, Kind, valueFromASTUntyped } from 'graphql';

const schemaDir = new URL('./schema/', import.meta.url).pathname;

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
  return schema;
}
