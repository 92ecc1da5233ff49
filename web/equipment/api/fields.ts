// The batch fields every batch document selects.
export const EquipmentBatchFields = `
  id
  batch
  startDate
  endDate
  expirationDate
  status
  createdAt
  isCycleFinished
  testRoutine { id name }
`;
