import type { ItemRecord, KitRecord } from '../details/types';

export interface EntityHistoryType {
  id?: number;
  code?: string | null;
  name?: string | null;
  color?: string | null;
  description?: string | null;
}

export interface EntityHistory {
  id: number;
  isSuccess?: boolean | null;
  oldData?: Record<string, unknown> | null;
  newData?: Record<string, unknown> | null;
  entityType?: string | null;
  entityId?: number | null;
  createdAt?: string | null;
  historyType?: EntityHistoryType | null;
  createdByUser?: { id?: number; name?: string | null; photo?: string | null } | null;
  kit?: KitRecord | null;
  item?: ItemRecord | null;
}
