import {
  typedDocument,
  useServerMutation,
  useServerQuery,
  type MutationOptionsOf,
  type QueryOptionsOf,
} from '@web/foundation';
import type { Notification } from '../types';

export type NotificationsVariables = { location: string };

export const NotificationsDocument = typedDocument<Notification[], NotificationsVariables>(`
  query Notifications($location: String!) {
    notifications(location: $location) {
      id
      title
      createdAt
      read
      entityHistory {
        id
        kit { id name status { variant } }
        item { id name status { variant } }
        historyType { id code color description name }
        newData
        entityType
        createdAt
      }
    }
  }
`);

export const MarkAllNotificationsAsReadDocument = typedDocument<boolean | null, NotificationsVariables>(`
  mutation MarkAllNotificationsAsRead($location: String!) {
    markAllNotificationsAsRead(location: $location)
  }
`);

export function useNotificationsQuery(
  variables: NotificationsVariables,
  options?: QueryOptionsOf<typeof NotificationsDocument>,
) {
  return useServerQuery(NotificationsDocument, variables, options);
}

export function useMarkAllNotificationsAsRead(options?: MutationOptionsOf<typeof MarkAllNotificationsAsReadDocument>) {
  return useServerMutation(MarkAllNotificationsAsReadDocument, options);
}
