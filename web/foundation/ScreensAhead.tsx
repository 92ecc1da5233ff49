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

// Elements whose copy would load or play something of its own.
const loadsOnItsOwn = 'iframe, video, audio, object, embed, canvas';

/**
 * Lays a copy of what was drawn ahead out once in the document, unseen, and takes it away in the
 * same task: the browser then has the screen's styles matched and its words shaped in the kiosk's
 * typeface, which a first visit otherwise pays for. It is out of the document again before any
 * other script runs: an observer of the page hears only of a copy already gone.
 */
function layOutOnce(drawn: HTMLElement) {
  if (!drawn.firstElementChild || !document.body) return;
  const copy = document.createElement('div');
  copy.setAttribute('aria-hidden', 'true');
  copy.inert = true;
  copy.style.cssText =
    'position:fixed;left:0;top:0;width:100vw;height:100vh;overflow:hidden;visibility:hidden;pointer-events:none;contain:strict;z-index:-1';
  for (const child of drawn.children) {
    const element = child.cloneNode(true) as HTMLElement;
    // Hidden by the drawing ahead; laid out only if shown.
    element.style?.removeProperty('display');
    copy.append(element);
  }
  for (const element of copy.querySelectorAll(loadsOnItsOwn)) element.remove();
  // A checked radio put into the document unchecks the page's own of the same name.
  for (const radio of copy.querySelectorAll('input[type="radio"][name]')) radio.removeAttribute('name');
  document.body.append(copy);
  void copy.offsetHeight;
  copy.remove();
}

/**
 * Loads the screens at these paths while the page is idle and draws each once out of sight: hidden,
 * so none of its effects runs (it asks the server nothing, listens to nothing), into an element
 * outside the document, so nothing is found there. Before the next is drawn, a copy of each is laid
 * out once. A first visit then runs code that has run before and lays out what the browser has laid
 * out before, as a second visit does.
 */
export function ScreensAhead({ paths }: { paths: (string | (() => unknown))[] }) {
  // Numbered, so a screen after one that failed gets a boundary of its own.
  const [screen, setScreen] = useState<{ node: ReactNode; turn: number } | null>(null);
  const [host] = useState(() => document.createElement('div'));
  useEffect(() => {
    let turn = 0;
    const stop = preloadScreens(paths, (node) => {
      // The screen drawn in the last turn is in by this idle turn.
      layOutOnce(host);
      setScreen(node ? { node, turn: ++turn } : null);
    });
    return () => {
      stop();
      setScreen(null);
    };
  }, [paths, host]);
  if (!screen) return null;
  return <Activity mode="hidden">{createPortal(<Quiet key={screen.turn}>{screen.node}</Quiet>, host)}</Activity>;
}
