import { Activity, Component, useEffect, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { preloadScreens } from './routes';

// A screen drawn ahead that fails is only not warmed: its visit shows the failure as it would have.
class Quiet extends Component<{ children: ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  render() {
    return this.state.failed ? null : this.props.children;
  }
}

/**
 * Loads the screens at these paths while the page is idle and draws each once out of sight: hidden,
 * so none of its effects runs (it asks the server nothing, listens to nothing), into an element
 * outside the document, so nothing is laid out or found there. A first visit then runs code that has
 * run before, as a second visit does.
 */
export function ScreensAhead({ paths }: { paths: (string | (() => unknown))[] }) {
  // Numbered, so a screen after one that failed gets a boundary of its own.
  const [screen, setScreen] = useState<{ node: ReactNode; turn: number } | null>(null);
  const [host] = useState(() => document.createElement('div'));
  useEffect(() => {
    let turn = 0;
    const stop = preloadScreens(paths, (node) => setScreen(node ? { node, turn: ++turn } : null));
    return () => {
      stop();
      setScreen(null);
    };
  }, [paths]);
  if (!screen) return null;
  return <Activity mode="hidden">{createPortal(<Quiet key={screen.turn}>{screen.node}</Quiet>, host)}</Activity>;
}
