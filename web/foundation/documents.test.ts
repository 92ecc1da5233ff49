// Every document the page declares is checked against the test server's schema, including the
// ones no test happens to send.
import { Kind, parse, validate, type GraphQLError } from 'graphql';
import { describe, expect, it } from 'vitest';
import { loadSchema } from '../../tests/server/schema.mjs';
import { declaredDocuments, operationNameOf } from './graphql';

// Loading every module of the page declares its documents; the entry would mount the app, and the
// face engine loads the face package's Node build here (no documents live there).
import.meta.glob(
  ['/web/**/*.{ts,tsx}', '!**/*.test.{ts,tsx}', '!**/testing/**', '!**/test-*', '!**/main.tsx', '!/web/signin/face/**'],
  {
    eager: true,
  },
);

const schema = loadSchema();

function problemsOf(text: string): string[] {
  let problems: readonly GraphQLError[];
  try {
    problems = validate(schema, parse(text));
  } catch (failure) {
    problems = [failure as GraphQLError];
  }
  return problems.map((problem) => problem.message);
}

describe('the documents the page declares', () => {
  it.each(declaredDocuments().map((text) => [operationNameOf(text) ?? text.trim().split('\n')[0], text]))(
    '%s is valid against the schema',
    (_, text) => {
      expect(problemsOf(text)).toEqual([]);
    },
  );
});

describe("a document's operation name", () => {
  const parsedName = (text: string) => {
    const operations = parse(text).definitions.filter((definition) => definition.kind === Kind.OPERATION_DEFINITION);
    return operations.length === 1 ? operations[0].name?.value : undefined;
  };

  it.each(declaredDocuments().map((text) => [parsedName(text), text]))(
    '%s is read from the top level as the parser reads it',
    (name, text) => {
      expect(operationNameOf(text)).toBe(name);
    },
  );

  it.each([
    ['a named query', 'query Kits { kits { id } }', 'Kits'],
    [
      'a mutation with variables and a default object',
      'mutation Save($in: In = { a: { b: 1 } }) { save(in: $in) }',
      'Save',
    ],
    ['variables named like keywords', 'query Find($query: String, $fragment: Int) { find(q: $query) }', 'Find'],
    ['a directive before the selections', 'query Kits @cached(ttl: 5) { kits { id } }', 'Kits'],
    [
      'a fragment before and after',
      'fragment A on Kit { id } query Kits { kits { ...A } } fragment B on Kit { name }',
      'Kits',
    ],
    [
      'braces and keywords in strings and comments',
      '# query Other {\nquery Kits { kits(q: "} query X {", d: """ { """) { id } }',
      'Kits',
    ],
    ['a subscription', 'subscription OnKit { kit { id } }', 'OnKit'],
    ['an unnamed query', 'query { kits { id } }', undefined],
    ['a bare selection set', '{ kits { id } }', undefined],
    ['two operations', 'query A { a } query B { b }', undefined],
    ['a named and a bare one', 'query A { a } { b }', undefined],
    ['a fragment alone', 'fragment A on Kit { id }', undefined],
    ['unbalanced braces', 'query Kits { kits { id }', undefined],
    ['a closing brace too many', 'query Kits { kits } }', undefined],
    ['an unclosed string', 'query Kits { kits(q: "x) }', undefined],
    ['nothing', '', undefined],
  ])('%s', (_, text, name) => {
    expect(operationNameOf(text)).toBe(name);
  });
});
