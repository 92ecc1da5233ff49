import { useCallback, useEffect, useRef, useState } from 'react';

/** A started row's animation stops by itself after this long. */
export const ROW_ANIMATION_MS = 4000;

/** One animation flag per row, each cleared by its own timer. */
export function useStaggeredAnimations(count: number) {
  const [animatedItems, setAnimatedItems] = useState<boolean[]>(() => Array(count).fill(false));
  const timers = useRef(new Map<number, ReturnType<typeof setTimeout>>());

  const clearItemAnimationTimeout = useCallback((index: number) => {
    clearTimeout(timers.current.get(index));
    timers.current.delete(index);
  }, []);
  const clearAllAnimationTimeouts = useCallback(() => {
    for (const timer of timers.current.values()) clearTimeout(timer);
    timers.current.clear();
  }, []);

  const setFlag = (index: number, on: boolean) =>
    setAnimatedItems((flags) => (flags[index] === on ? flags : flags.map((flag, at) => (at === index ? on : flag))));

  const stopItemAnimation = useCallback(
    (index: number) => {
      clearItemAnimationTimeout(index);
      setFlag(index, false);
    },
    [clearItemAnimationTimeout],
  );
  const startItemAnimation = useCallback(
    (index: number) => {
      clearItemAnimationTimeout(index);
      setFlag(index, true);
      timers.current.set(
        index,
        setTimeout(() => {
          timers.current.delete(index);
          setFlag(index, false);
        }, ROW_ANIMATION_MS),
      );
    },
    [clearItemAnimationTimeout],
  );
  const stopAllAnimations = useCallback(() => {
    clearAllAnimationTimeouts();
    setAnimatedItems((flags) => flags.map(() => false));
  }, [clearAllAnimationTimeouts]);
  const startAllAnimations = useCallback(() => {
    clearAllAnimationTimeouts();
    setAnimatedItems((flags) => flags.map(() => true));
    for (let index = 0; index < count; index++) {
      timers.current.set(
        index,
        setTimeout(() => {
          timers.current.delete(index);
          setFlag(index, false);
        }, ROW_ANIMATION_MS),
      );
    }
  }, [count, clearAllAnimationTimeouts]);

  // A new list: nothing animates.
  useEffect(() => {
    clearAllAnimationTimeouts();
    setAnimatedItems(Array(count).fill(false));
  }, [count, clearAllAnimationTimeouts]);
  useEffect(() => clearAllAnimationTimeouts, [clearAllAnimationTimeouts]);

  return {
    animatedItems,
    startItemAnimation,
    stopItemAnimation,
    clearItemAnimationTimeout,
    clearAllAnimationTimeouts,
    stopAllAnimations,
    startAllAnimations,
  };
}

let loaded: Promise<void> | undefined;

/** Adds the rules of the class `animated-border` to the page, once, when a checklist first needs them. */
export function loadAnimatedBorderStyles(): Promise<void> {
  loaded ??= import('./animated-border.css?inline')
    .then(({ default: css }) => {
      if (
        typeof CSSStyleSheet !== 'undefined' &&
        'replaceSync' in CSSStyleSheet.prototype &&
        document.adoptedStyleSheets
      ) {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(css);
        document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
      } else {
        const style = document.createElement('style');
        style.dataset.animatedBorder = '';
        style.textContent = css;
        document.head.appendChild(style);
      }
    })
    .catch((error) => {
      // A later checklist tries again.
      loaded = undefined;
      console.warn('Failed to load animated border styles:', error);
    });
  return loaded;
}
