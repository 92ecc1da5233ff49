import { useServerMutation, type AuthUser, type ServerMutationOptions } from '@web/foundation';
import { AuthUserFields } from './authUserFields';

export interface UserAuthInput {
  username: string;
  password: string;
  locationId?: number | string;
}

export const LoginDocument = /* GraphQL */ `
  mutation Login($input: UserAuthInput!) {
    login(authInput: $input) {
      ${AuthUserFields}
    }
  }
`;

export function useLogin(options?: ServerMutationOptions<AuthUser, { input: UserAuthInput }>) {
  return useServerMutation<AuthUser, { input: UserAuthInput }>(LoginDocument, options);
}
