import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// The prefix is read once, when the page's script loads.
vi.hoisted(() => localStorage.setItem('quarn_config', JSON.stringify({ qrCodePrefix: 'PX' })));

import { renderPage } from '@web/testing';
import { isContainerCode, isMaterialCode, useQRCodeReader } from './useQRCodeReader';

function Reader({ enabled = true, queue = false }: { enabled?: boolean; queue?: boolean }) {
  const { qrCode, resetQRCode, isValidQRCode, isValidContainerQRCode } = useQRCodeReader(enabled, { queue });
  return (
    <div>
      <output data-held>{qrCode ?? '(none)'}</output>
      <output data-valid>{String(isValidQRCode)}</output>
      <output data-container>{String(isValidContainerQRCode)}</output>
      <input aria-label="field" />
      <textarea aria-label="notes" />
      <div contentEditable suppressContentEditableWarning aria-label="editable">
        <span data-inner>text</span>
      </div>
      <button onClick={resetQRCode}>reset</button>
    </div>
  );
}

const held = () => document.querySelector('[data-held]')?.textContent;

/** A key pressed and released on the element (the page when none), as a scanner sends it. */
function key(name: string, target: Element = document.body) {
  fireEvent.keyDown(target, { key: name });
  fireEvent.keyUp(target, { key: name });
}

function type(text: string, target?: Element) {
  for (const character of text) key(character, target);
}

const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));

beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] }));
afterEach(() => vi.useRealTimers());

type Step = { type: string } | { key: string } | { wait: number };

describe('the QR-code reader', () => {
  it.each<[string, Step[], string]>([
    ['Enter commits the code trimmed, in capitals', [{ type: ' abc-12 ' }, { key: 'Enter' }], 'ABC-12'],
    ['no Enter: 500 ms after the last key the code as typed', [{ type: 'abc-12' }, { wait: 500 }], 'abc-12'],
    ['499 ms after the last key nothing is held yet', [{ type: 'abc-12' }, { wait: 499 }], '(none)'],
    [
      'the pause counts from the last key, not the first',
      [{ type: 'ab' }, { wait: 400 }, { type: 'c' }, { wait: 400 }],
      '(none)',
    ],
    ['a slow scanner is still one code', [{ type: 'ab' }, { wait: 400 }, { type: 'c' }, { wait: 500 }], 'abc'],
    ['blanks and Enter commit nothing', [{ type: '   ' }, { key: 'Enter' }], '(none)'],
    ['blanks and a pause commit nothing', [{ type: '   ' }, { wait: 500 }], '(none)'],
    [
      'keys with longer names are left out',
      [{ type: 'p' }, { key: 'Shift' }, { type: 'x-7' }, { key: 'Tab' }, { key: 'Enter' }],
      'PX-7',
    ],
    ['Enter alone commits nothing', [{ key: 'Enter' }], '(none)'],
    [
      'a held code blocks every key of a later scan',
      [{ type: 'px-1' }, { key: 'Enter' }, { wait: 500 }, { type: 'px-2' }, { key: 'Enter' }, { wait: 600 }],
      'PX-1',
    ],
  ])('%s', async (_name, steps, expected) => {
    renderPage(<Reader />);
    screen.getByText('(none)');
    for (const step of steps) {
      if ('type' in step) type(step.type);
      else if ('key' in step) key(step.key);
      else await wait(step.wait);
    }
    expect(held()).toBe(expected);
  });

  it.each([
    ['an input', () => screen.getByLabelText('field')],
    ['a text area', () => screen.getByLabelText('notes')],
    ['an element inside an editable one', () => document.querySelector('[data-inner]')!],
  ])('keys typed into %s never reach the reader', async (_name, target) => {
    renderPage(<Reader />);
    screen.getByText('(none)');
    const element = target();
    if (element instanceof HTMLElement) element.focus();
    type('px-7', element);
    key('Enter', element);
    await wait(1000);
    expect(held()).toBe('(none)');
    // Focus elsewhere: the same keys are a code again.
    (document.activeElement as HTMLElement | null)?.blur();
    type('px-7');
    key('Enter');
    expect(held()).toBe('PX-7');
  });

  it('a reset releases the code and the next scan starts from an empty buffer', async () => {
    renderPage(<Reader />);
    screen.getByText('(none)');
    type('px-1');
    key('Enter');
    await wait(500);
    type('lost');
    expect(held()).toBe('PX-1');
    fireEvent.click(screen.getByText('reset'));
    expect(held()).toBe('(none)');
    type('px-2');
    key('Enter');
    expect(held()).toBe('PX-2');
  });

  it('a queueing reader keeps the codes of a burst and hands them out in order, one per release', async () => {
    renderPage(<Reader queue />);
    screen.getByText('(none)');
    type('px-1');
    key('Enter');
    type('px-2');
    key('Enter');
    type('px-1');
    key('Enter');
    // The last one without Enter: the pause commits it while another is held.
    type('px-3');
    await wait(500);
    const seen = [held()];
    for (let release = 0; release < 4; release++) {
      fireEvent.click(screen.getByText('reset'));
      await wait(1);
      seen.push(held());
    }
    expect(seen).toEqual(['PX-1', 'PX-2', 'PX-1', 'px-3', '(none)']);
    type('px-4');
    key('Enter');
    expect(held()).toBe('PX-4');
  });

  // A burst is what the scanner typed with no gap; each entry ends at Enter, or at the pause for the last.
  it.each<[string, string, string[]]>([
    ['two codes, each with its Enter', 'px-1\npx-2\n', ['PX-1', 'PX-2']],
    ['the same code twice is two reads', 'px-1\npx-1\n', ['PX-1', 'PX-1']],
    ['three codes, the last without Enter', 'px-1\npx-2\npx-3', ['PX-1', 'PX-2', 'px-3']],
    ['blank entries between codes are no codes', 'px-1\n  \n\npx-2\n', ['PX-1', 'PX-2']],
    ['a code with blanks around it', ' px-1 \npx-2\n', ['PX-1', 'PX-2']],
  ])(
    'a burst of %s: each code in order, one per release, also where a later scan would be dropped',
    async (_name, burst, codes) => {
      renderPage(<Reader />);
      screen.getByText('(none)');
      for (const character of burst) key(character === '\n' ? 'Enter' : character);
      await wait(500);
      const seen = [held()];
      for (let release = 0; release < codes.length; release++) {
        fireEvent.click(screen.getByText('reset'));
        await wait(1);
        seen.push(held());
      }
      expect(seen).toEqual([...codes, '(none)']);
      type('px-4');
      key('Enter');
      expect(held()).toBe('PX-4');
    },
  );

  it("the scanner's Enter does not press the focused button; Enter alone still does", () => {
    renderPage(<Reader />);
    const button = screen.getByText('reset');
    button.focus();
    type('px-9');
    const scanned = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true });
    button.dispatchEvent(scanned);
    expect(scanned.defaultPrevented).toBe(true);
    fireEvent.keyUp(button, { key: 'Enter' });
    expect(held()).toBe('PX-9');
    fireEvent.click(button);
    const alone = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true });
    button.dispatchEvent(alone);
    expect(alone.defaultPrevented).toBe(false);
  });

  it('a code typed while a button has the focus takes the focus off it, also while another code is held', () => {
    renderPage(<Reader />);
    const button = screen.getByText('reset');
    for (const code of ['px-1', 'px-2']) {
      button.focus();
      for (const character of code) {
        const down = new KeyboardEvent('keydown', { key: character, bubbles: true, cancelable: true });
        (document.activeElement ?? document.body).dispatchEvent(down);
        fireEvent.keyUp(document.activeElement ?? document.body, { key: character });
      }
      expect(document.activeElement).toBe(document.body);
      const enter = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true });
      document.body.dispatchEvent(enter);
      expect(enter.defaultPrevented).toBe(true);
      fireEvent.keyUp(document.body, { key: 'Enter' });
    }
    expect(held()).toBe('PX-1');
  });

  it('a disabled reader listens to nothing', async () => {
    renderPage(<Reader enabled={false} />);
    screen.getByText('(none)');
    type('px-1');
    key('Enter');
    await wait(600);
    expect(held()).toBe('(none)');
  });

  it.each([
    ['PX-7', true, true],
    ['PX7', false, true],
    ['CONTAINER-9', false, true],
    ['XP-7', false, false],
    ['', false, false],
  ])('with the prefix PX, %s is a material code: %s, a container code: %s', (code, material, container) => {
    expect(isMaterialCode(code)).toBe(material);
    expect(isContainerCode(code)).toBe(container);
  });

  it('reports the validity of the held code', async () => {
    renderPage(<Reader />);
    screen.getByText('(none)');
    type('PX7');
    key('Enter');
    expect(document.querySelector('[data-valid]')?.textContent).toBe('false');
    expect(document.querySelector('[data-container]')?.textContent).toBe('true');
  });
});
