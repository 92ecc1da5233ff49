import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

export interface SelfUpdateUserInput {
  email: string;
  phone: string;
  photo: string;
  photoDescriptor: number[];
  password: string;
}

export interface SelfUpdatedUser {
  name: string;
  email?: string | null;
  phone?: string | null;
  photo?: string | null;
}

export const SelfUpdateUserDocument = typedDocument<SelfUpdatedUser, { input: SelfUpdateUserInput }>(/* GraphQL */ `
  mutation SelfUpdateUser($input: SelfUpdateUserInput!) {
    selfUpdateUser(updateUserInput: $input) {
      name
      email
      phone
      photo
    }
  }
`);

export function useSelfUpdateUser(options?: MutationOptionsOf<typeof SelfUpdateUserDocument>) {
  return useServerMutation(SelfUpdateUserDocument, options);
}
