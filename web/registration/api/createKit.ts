import { IdName, runDocument, typedDocument, useFinalMutation, type MutationOptionsOf } from '@web/foundation';
import { KitDocument } from '@web/controls';
import type { KitInput, Named } from './records';

export const CreateKitDocument = typedDocument<Named, { input: KitInput }>(/* GraphQL */ `
  mutation CreateKit($input: CreateKitInput!) {
    createKit(createKitInput: $input) { ${IdName} }
  }
`);

/** The kit a lost reply may have made: the one under its code, if it is the kit that was sent. */
async function kitMadeBy({ input }: { input: KitInput }): Promise<Named | undefined> {
  const kit = await runDocument(KitDocument, { barcode: input.barcode });
  const same =
    kit?.barcode === input.barcode && kit.name === input.name && (kit.kitItems?.length ?? 0) === input.kitItems.length;
  return same ? { id: kit.id, name: kit.name ?? input.name } : undefined;
}

export const useCreateKit = (options?: MutationOptionsOf<typeof CreateKitDocument>) =>
  useFinalMutation(
    CreateKitDocument,
    { readBack: kitMadeBy, alreadyMade: (error) => error.code === 'EXISTING_QR_CODE' },
    options,
  );
