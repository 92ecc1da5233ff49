export const MessageType = {
  SUCCESS: 'SUCCESS',
  WARNING: 'WARNING',
  DANGER: 'DANGER',
} as const;

export type MessageType = (typeof MessageType)[keyof typeof MessageType];

export const messageTypeColors: Record<MessageType, string> = {
  SUCCESS: 'green',
  WARNING: 'yellow',
  DANGER: 'red',
};
