import { typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { SurgeryContainers } from './types';

export const FindContainersBySurgeryDocument = typedDocument<SurgeryContainers | null, { surgeryId: number }>(
  /* GraphQL */ `
    query FindContainersBySurgery($surgeryId: Int!) {
      findContainersBySurgery(surgeryId: $surgeryId) {
        description
        surgery {
          id
          name
          startDate
          endDate
        }
        containers {
          id
          barcode
          entities {
            id
            barcode
            name
            entity
            photo
            containerId
            containerBarcode
            isInCurrentContainer
            kitItemsCount
            medicalSpecialty {
              id
              name
            }
            kitItems {
              id
              name
              photo
              weight
            }
            status {
              name
              variant
              code
            }
            location {
              name
              code
            }
            itemType
            initialWeight
            finalWeight
          }
        }
        entitiesOutsideContainers {
          id
          name
          entity
          photo
          barcode
          itemType
          initialWeight
          finalWeight
          medicalSpecialty {
            name
          }
          location {
            name
            code
          }
          status {
            id
            name
            variant
            code
          }
          kitItems {
            id
            name
            photo
            weight
          }
        }
      }
    }
  `,
);

export const useContainersBySurgery = (
  variables: { surgeryId: number },
  options?: QueryOptionsOf<typeof FindContainersBySurgeryDocument>,
) => useServerQuery(FindContainersBySurgeryDocument, variables, options);
