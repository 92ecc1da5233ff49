export interface NotificationMaterial {
  id: string | number;
  name?: string | null;
  status?: { variant?: string | null } | null;
}

export interface NotificationHistoryType {
  id: string | number;
  code?: string | null;
  color?: string | null;
  description?: string | null;
  name?: string | null;
}

export interface NotificationEntityHistory {
  id: string | number;
  kit?: NotificationMaterial | null;
  item?: NotificationMaterial | null;
  historyType?: NotificationHistoryType | null;
  newData?: Record<string, unknown> | null;
  entityType?: string | null;
  createdAt?: string | null;
}

export interface Notification {
  id: string | number;
  title?: string | null;
  createdAt?: string | null;
  read: boolean;
  entityHistory?: NotificationEntityHistory | null;
}

export interface TemplatePart {
  type: 'text' | 'badge';
  value: string;
}
