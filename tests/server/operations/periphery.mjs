// Manual labels: every created label is kept in `data.manualLabels` with a code of its own.
import { ServerFailure } from '../server.mjs';

export const handlers = {
  ManualLabelEntities: (_variables, { data }) => ({ manualLabelEntities: data.manualLabelEntities }),
  CreateManualLabel: ({ createManualLabelInput: input }, { data }) => {
    const entityName = input.entityName.trim();
    if (!entityName) throw new ServerFailure('Material é obrigatório', 'BAD_USER_INPUT');
    if (input.observation !== undefined && input.observation !== null && input.observation.length > 30)
      throw new ServerFailure('Observação deve ter no máximo 30 caracteres', 'BAD_USER_INPUT');
    const sequence = data.manualLabels.length + 1;
    const now = (data.now ?? (() => new Date()))().toISOString();
    const label = {
      id: 500 + sequence,
      entityName,
      observation: input.observation ?? null,
      qrCode: `VD-ML-${String(sequence).padStart(6, '0')}`,
      sequence,
      createdAt: now,
      updatedAt: now,
    };
    data.manualLabels.push(label);
    return { createManualLabel: label };
  },
};
