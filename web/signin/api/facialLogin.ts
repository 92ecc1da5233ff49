import { typedDocument, useServerMutation, type AuthUser, type MutationOptionsOf } from '@web/foundation';
import { AuthUserFields } from './authUserFields';

export interface FacialAuthInput {
  photoDescriptor: number[];
  locationId?: number | string;
}

export const FacialLoginDocument = typedDocument<AuthUser, { input: FacialAuthInput }>(/* GraphQL */ `
  mutation FacialLogin($input: FacialAuthInput!) {
    facialLogin(authInput: $input) {
      ${AuthUserFields}
    }
  }
`);

export function useFacialLogin(options?: MutationOptionsOf<typeof FacialLoginDocument>) {
  return useServerMutation(FacialLoginDocument, options);
}
