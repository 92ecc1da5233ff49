// Types of the test GraphQL server's schema for TypeScript callers (unit tests).
import type { GraphQLSchema } from 'graphql';

export function schemaText(): string;
export function loadSchema(): GraphQLSchema;
