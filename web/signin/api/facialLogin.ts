import { useServerMutation, type AuthUser, type ServerMutationOptions } from '@web/foundation';
import { AuthUserFields } from './authUserFields';

export interface FacialAuthInput {
  photoDescriptor: number[];
  locationId?: number | string;
}

export const FacialLoginDocument = /* GraphQL */ `
  mutation FacialLogin($input: FacialAuthInput!) {
    facialLogin(authInput: $input) {
      ${AuthUserFields}
    }
  }
`;

export function useFacialLogin(options?: ServerMutationOptions<AuthUser, { input: FacialAuthInput }>) {
  return useServerMutation<AuthUser, { input: FacialAuthInput }>(FacialLoginDocument, options);
}
