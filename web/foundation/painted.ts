import { useEffect, useState } from 'react';

/**
 * False until the frame after the component's first paint: what a screen can draw later (a chart, an
 * empty grid waiting for its reply) leaves the first frame to what answers the tap.
 */
export function usePainted(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => (timer = setTimeout(() => setPainted(true), 0)));
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);
  return painted;
}
