import {
  useServerMutation,
  useServerQuery,
  type ServerMutationOptions,
  type ServerQueryOptions,
} from '@web/foundation';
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

export type NotificationsVariables = { location: string };

export function useNotificationsQuery(variables: NotificationsVariables, options?: ServerQueryOptions<Notification[]>) {
  return useServerQuery<Notification[]>(NotificationsDocument, variables, options);
}

export function useMarkAllNotificationsAsRead(options?: ServerMutationOptions<unknown, NotificationsVariables>) {
  return useServerMutation<unknown, NotificationsVariables>(MarkAllNotificationsAsReadDocument, options);
}
