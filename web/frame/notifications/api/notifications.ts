import { useServerMutation, useServerQuery } from '@web/foundation';
import type { Notification } from '../types';

export const NotificationsDocument = `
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
`;

export const MarkAllNotificationsAsReadDocument = `
  mutation MarkAllNotificationsAsRead($location: String!) {
    markAllNotificationsAsRead(location: $location)
  }
`;

export interface NotificationsVariables {
  location: string;
}

type QueryOptions = Parameters<typeof useServerQuery>[2];
type MutationOptions = Parameters<typeof useServerMutation>[1];

export function useNotificationsQuery(variables: NotificationsVariables, options?: QueryOptions) {
  return useServerQuery<Notification[]>(NotificationsDocument, variables, options);
}

export function useMarkAllNotificationsAsRead(options?: MutationOptions) {
  return useServerMutation<unknown, NotificationsVariables>(MarkAllNotificationsAsReadDocument, options);
}
