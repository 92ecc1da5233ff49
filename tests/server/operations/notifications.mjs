// Notifications of the application frame. Records live in `data.notifications`, each with the
// `location` code it belongs to; tests push new ones to make them arrive.
const ofLocation = (data, location) => (data.notifications ?? []).filter((n) => n.location === location);

export const handlers = {
  Notifications: ({ location }, { data }) => ({
    notifications: ofLocation(data, location).sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt))),
  }),
  MarkAllNotificationsAsRead: ({ location }, { data }) => {
    for (const notification of ofLocation(data, location)) notification.read = true;
    return { markAllNotificationsAsRead: true };
  },
};
