import { typedDocument, useServerMutation, type AuthUser, type MutationOptionsOf } from '@web/foundation';
import { AuthUserFields } from './authUserFields';

export interface UserAuthInput {
  username: string;
  password: string;
  locationId?: number | string;
}

export const LoginDocument = typedDocument<AuthUser, { input: UserAuthInput }>(/* GraphQL */ `
  mutation Login($input: UserAuthInput!) {
    login(authInput: $input) {
      ${AuthUserFields}
    }
  }
`);

export function useLogin(options?: MutationOptionsOf<typeof LoginDocument>) {
  return useServerMutation(LoginDocument, options);
}
