// Every document the page declares is checked against the test server's schema, including the
// ones no test happens to send.
import { parse, validate, type GraphQLError } from 'graphql';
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
