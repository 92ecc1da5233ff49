// The screen built into the page takes touches and keys before the page's script has run (the
// markup's own script, written by scripts/prerender.mjs, keeps the taps). Once the script has taken
// the markup over, what was typed becomes the form's own and what was tapped happens.

declare global {
  interface Window {
    /** The buttons and links tapped on the built-in screen, in order. */
    __firstScreenTaps?: Element[];
  }
}

const setDomValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;

/**
 * Hands text typed before the take-over to the fields: the page rendered them empty and saw no key,
 * so each is told the text as one change, keeping the focus and the caret where they were.
 */
function handOverTypedText(container: HTMLElement) {
  for (const input of container.querySelectorAll('input')) {
    if (['checkbox', 'radio', 'hidden', 'file'].includes(input.type) || !setDomValue) continue;
    const rendered = input.getAttribute('value') ?? '';
    const typed = input.value;
    if (typed === rendered) continue;
    const caret = input === document.activeElement ? [input.selectionStart, input.selectionEnd] : undefined;
    // Through the element's own setter React learns the rendered text as the last it knew of; the
    // plain one then puts the typed text back without telling it, so the input event is a change.
    input.value = rendered;
    setDomValue.call(input, typed);
    input.dispatchEvent(new Event('input', { bubbles: true }));
    if (caret && caret[0] !== null) input.setSelectionRange(caret[0], caret[1]);
  }
}

/** The kiosk name and version the markup's script drew until the page shows its own. */
function dropEarlyTexts(container: HTMLElement) {
  for (const element of container.querySelectorAll('[data-early-text]')) {
    // The page's own text may be in already: the host can answer before the take-over runs.
    if (element.textContent) {
      element.removeAttribute('data-early-text');
      continue;
    }
    const observer = new MutationObserver(() => {
      if (!element.textContent) return;
      element.removeAttribute('data-early-text');
      observer.disconnect();
    });
    observer.observe(element, { childList: true, characterData: true, subtree: true });
  }
}

/** Run once the page's first render is in and the built-in screen is the page's own. */
export function takeOverFirstScreen(container: HTMLElement) {
  const wasBuiltIn = container.hasAttribute('data-prerendered');
  container.removeAttribute('inert');
  container.removeAttribute('aria-disabled');
  container.removeAttribute('data-prerendered');
  if (!wasBuiltIn) return;
  handOverTypedText(container);
  dropEarlyTexts(container);
  const taps = window.__firstScreenTaps ?? [];
  window.__firstScreenTaps = [];
  for (const target of taps) if (target.isConnected && target instanceof HTMLElement) target.click();
}
