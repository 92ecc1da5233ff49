import { useQueryClient } from '@tanstack/react-query';
import { serverQueryKey, useSessionContext } from '@web/foundation';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { NotificationsDocument, useMarkAllNotificationsAsRead, useNotificationsQuery } from './api/notifications';
import type { Notification } from './types';

export const DEFAULT_POLL_SECONDS = 15;
// A shorter server setting would have every kiosk ask the server many times a second.
export const MIN_POLL_SECONDS = 5;
export const NEW_NOTIFICATION_ALERT_MS = 5000;

const noNotifications: Notification[] = [];

export function pollPeriodMs(seconds: unknown): number {
  const value = typeof seconds === 'string' && seconds.trim() !== '' ? Number(seconds) : seconds;
  const period = typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : DEFAULT_POLL_SECONDS;
  return Math.max(period, MIN_POLL_SECONDS) * 1000;
}

export function useNotifications() {
  const { currentLocation, quarnConfig } = useSessionContext();
  const location = currentLocation?.code ?? '';
  const variables = useMemo(() => ({ location }), [location]);
  const period = pollPeriodMs(quarnConfig?.notificationSecondsInterval);
  const queryClient = useQueryClient();

  const query = useNotificationsQuery(variables, { refetchInterval: period, refetchIntervalInBackground: true });
  const notifications = query.data ?? noNotifications;

  const mutation = useMarkAllNotificationsAsRead({
    onSuccess: () =>
      queryClient.invalidateQueries({ queryKey: serverQueryKey(NotificationsDocument, variables), exact: true }),
  });
  const { mutate } = mutation;
  const markAllAsRead = useCallback(() => mutate(variables), [mutate, variables]);

  const remembered = useRef<Notification[]>(noNotifications);
  const alertTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const [newNotification, setNewNotification] = useState<Notification>();
  const [showNewNotificationAlert, setShowNewNotificationAlert] = useState(false);
  const [newUnreadNotifications, setNewUnreadNotifications] = useState<Notification[]>(noNotifications);

  const cancelTimer = () => {
    if (alertTimer.current !== undefined) clearTimeout(alertTimer.current);
    alertTimer.current = undefined;
  };

  const resetNewNotificationAlert = useCallback(() => {
    cancelTimer();
    setNewNotification(undefined);
    setShowNewNotificationAlert(false);
  }, []);

  useEffect(() => {
    if (!query.data) return;
    const list = query.data;
    const previous = remembered.current;
    if (list === previous) return;
    const known = new Set(previous.map((notification) => String(notification.id)));
    const unseen = list.filter((notification) => !known.has(String(notification.id)));
    // A list of the same length may have swapped one entry for another: that is no arrival.
    if (list.length > previous.length && unseen.length > 0 && !unseen[0].read) {
      cancelTimer();
      setNewNotification(unseen[0]);
      setShowNewNotificationAlert(true);
      alertTimer.current = setTimeout(() => {
        alertTimer.current = undefined;
        setNewNotification(undefined);
        setShowNewNotificationAlert(false);
      }, NEW_NOTIFICATION_ALERT_MS);
    }
    setNewUnreadNotifications(unseen.filter((notification) => !notification.read));
    remembered.current = list;
  }, [query.data]);

  useEffect(() => cancelTimer, []);

  const unreadCount = notifications.filter((notification) => !notification.read).length;

  return {
    notifications,
    loading: query.isLoading,
    markAllAsRead,
    unreadCount,
    newUnreadNotifications,
    showNewNotificationAlert,
    newNotification,
    resetNewNotificationAlert,
    showStackEffect: newUnreadNotifications.length > 1,
  };
}
