import type { Notification, TemplatePart } from './types';

export function notificationTitleColor(notification: Notification): string {
  return notification.entityHistory?.historyType?.code === 'LOCATION_CHANGE' ? 'purple.200' : 'yellow.200';
}

function badgeValue(name: string, values: Record<string, unknown>): string {
  const value = values[name];
  if (value === undefined || value === null || value === '') return name;
  if (typeof value === 'object') {
    const inner = (value as { name?: unknown }).name;
    return inner === undefined || inner === null || inner === '' ? name : String(inner);
  }
  return String(value);
}

export function splitTemplate(template: string, values: Record<string, unknown> = {}): TemplatePart[] {
  const parts: TemplatePart[] = [];
  const placeholder = /\{([^{}]*)\}/g;
  let last = 0;
  for (let match = placeholder.exec(template); match; match = placeholder.exec(template)) {
    if (match.index > last) parts.push({ type: 'text', value: template.slice(last, match.index) });
    parts.push({ type: 'badge', value: badgeValue(match[1], values) });
    last = match.index + match[0].length;
  }
  if (last < template.length) parts.push({ type: 'text', value: template.slice(last) });
  return parts;
}

export function splitLastBadge(
  template: string,
  values: Record<string, unknown> = {},
): { parts: TemplatePart[]; lastBadge?: string } {
  const parts = splitTemplate(template, values);
  let index = -1;
  for (let i = parts.length - 1; i >= 0; i -= 1) {
    if (parts[i].type === 'badge') {
      index = i;
      break;
    }
  }
  if (index < 0) return { parts };
  return { parts: parts.filter((_, i) => i !== index), lastBadge: parts[index].value };
}

export type NotificationTextRenderer<R> = (
  template: string,
  values: Record<string, unknown>,
  variant: string | undefined,
) => R;

export function notificationText<R>(notification: Notification, render: NotificationTextRenderer<R>): R | undefined {
  const history = notification.entityHistory;
  if (!history) return undefined;
  const entityType = history.entityType ?? '';
  const template = (history.historyType?.description ?? '').split('{entity}').join(entityType).trim();
  const newData = history.newData ?? {};
  const values: Record<string, unknown> = {
    ...newData,
    name: history.kit?.name || history.item?.name,
  };
  const status = newData.status as { variant?: unknown } | null | undefined;
  const variant =
    status && typeof status === 'object' && typeof status.variant === 'string' ? status.variant : undefined;
  return render(template, values, variant);
}
