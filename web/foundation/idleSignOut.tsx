// The idle sign-out of a signed-in session: a script of its own, which the sign-in screen does without.
import { useEffect, useRef } from 'react';
import { useIdleTimer, type ITimers } from 'react-idle-timer';

export const IDLE_EVENTS = [
  'mousemove',
  'pointermove',
  'mousedown',
  'pointerdown',
  'keydown',
  'wheel',
  'touchstart',
  'touchmove',
  'visibilitychange',
  'focus',
] as const;

// Looked up at each call rather than bound once when the library loads, so a test clock drives them.
const idleTimers: ITimers = {
  setTimeout: (handler, timeout) => window.setTimeout(handler, timeout),
  clearTimeout: (id) => window.clearTimeout(id),
  setInterval: (handler, timeout) => window.setInterval(handler, timeout),
  clearInterval: (id) => window.clearInterval(id),
};

export interface IdleSignOutProps {
  timeout: number;
  onIdle: () => void;
  /** False for a profile that stays connected. */
  counting: boolean;
  /** A new value (new settings, another sign-in) starts the countdown again from the full period. */
  restart: unknown;
}

export function IdleSignOut({ timeout, onIdle, counting, restart }: IdleSignOutProps) {
  const idle = useIdleTimer({
    timeout,
    onIdle,
    startManually: true,
    stopOnIdle: true,
    events: [...IDLE_EVENTS],
    eventsThrottle: 0,
    timers: idleTimers,
  });
  const idleRef = useRef(idle);
  idleRef.current = idle;

  useEffect(() => {
    if (!counting) {
      idleRef.current.pause();
      return;
    }
    idleRef.current.reset();
    idleRef.current.start();
  }, [restart, counting]);
  return null;
}
