import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { SurgeryRef } from './types';

export const ReleaseSurgeryToRoomDocument = typedDocument<SurgeryRef, { id: number }>(/* GraphQL */ `
  mutation ReleaseSurgeryToRoom($id: Int!) {
    releaseSurgeryToRoom(id: $id) {
      id
      name
    }
  }
`);

export const useReleaseSurgeryToRoom = (options?: MutationOptionsOf<typeof ReleaseSurgeryToRoomDocument>) =>
  useServerMutation(ReleaseSurgeryToRoomDocument, options);
