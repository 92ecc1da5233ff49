import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installBridge, renderPage, setUpPageServer } from '@web/testing';
import { AppDialog, type AppDialogProps } from './AppDialog';
import { colorFromText, toggleVariant } from './colors';
import { DialogFooter, DialogFooterLabel } from './footerRegistration';
import { ErrorDialog, SuccessDialog } from './ResultDialogs';

setUpPageServer();

const footerButtons = () =>
  Array.from(document.querySelectorAll('[data-scope="dialog"][data-part="footer"] button')).map(
    (button) => button.textContent,
  );
const header = () => document.querySelector('[data-scope="dialog"][data-part="header"]');

async function show(element: React.ReactNode) {
  installBridge();
  return renderPage(element);
}

afterEach(() => vi.restoreAllMocks());

describe('dialog footer', () => {
  it.each<[string, AppDialogProps, string[]]>([
    ['no confirm action: the leave button alone', {}, ['Sair']],
    ['a confirm action: leave and OK', { onConfirm: () => undefined }, ['Sair', 'OK']],
    ['noConfirmButton hides OK even with an action', { onConfirm: () => undefined, noConfirmButton: true }, ['Sair']],
    ['noCloseButton', { onConfirm: () => undefined, noCloseButton: true }, ['OK']],
    [
      'labels from the action namespace, full keys, or as written',
      { onConfirm: () => undefined, closeButtonLabel: 'back', confirmButtonLabel: 'Gravar agora' },
      ['Voltar', 'Gravar agora'],
    ],
    ['a full key as label', { closeButtonLabel: 'sidebar:logout' }, ['Sair']],
  ])('%s', async (_name, props, buttons) => {
    await show(
      <AppDialog open {...props}>
        corpo
      </AppDialog>,
    );
    expect(footerButtons()).toEqual(buttons);
  });

  it('with both buttons suppressed there is no footer and footer children have no effect', async () => {
    await show(
      <AppDialog open noCloseButton noConfirmButton>
        <DialogFooterLabel>3 selecionados</DialogFooterLabel>
        <DialogFooter>
          <button type="button">Próprio</button>
        </DialogFooter>
      </AppDialog>,
    );
    expect(document.querySelector('[data-scope="dialog"][data-part="footer"]')).toBeNull();
    expect(screen.queryByText('3 selecionados')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Próprio' })).toBeNull();
  });

  it('a custom footer replaces the buttons; a label stays after the screen stops drawing it', async () => {
    function Screen() {
      const [count, setCount] = useState(1);
      return (
        <AppDialog open onConfirm={() => undefined}>
          <button type="button" onClick={() => setCount((value) => value + 1)}>
            mais
          </button>
          {count < 3 && <DialogFooterLabel>{`${count} selecionados`}</DialogFooterLabel>}
          <DialogFooter>
            <button type="button">Próprio</button>
          </DialogFooter>
        </AppDialog>
      );
    }
    await show(<Screen />);
    expect(footerButtons()).toEqual(['Próprio']);
    expect(screen.getByText('1 selecionados')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'mais' }));
    expect(screen.getByText('2 selecionados')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'mais' }));
    expect(screen.getByText('2 selecionados')).toBeInTheDocument();
  });

  it('confirm keeps the dialog open; leave calls onClose and the dialog goes only when the owner closes it', async () => {
    const onConfirm = vi.fn();
    const onClose = vi.fn();
    function Owner({ closes }: { closes: boolean }) {
      const [open, setOpen] = useState(true);
      return (
        <AppDialog
          open={open}
          onConfirm={onConfirm}
          onClose={() => {
            onClose();
            if (closes) setOpen(false);
          }}
        >
          conteúdo
        </AppDialog>
      );
    }
    const { unmount } = await show(<Owner closes={false} />);
    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Sair' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    // The owner still says open: the dialog stays.
    expect(screen.getByText('conteúdo')).toBeInTheDocument();
    unmount();

    await show(<Owner closes />);
    fireEvent.click(screen.getByRole('button', { name: 'Sair' }));
    await waitFor(() => expect(screen.queryByText('conteúdo')).toBeNull());
  });

  it('opening scrolls the page to the top', async () => {
    const scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    await show(<AppDialog open>topo</AppDialog>);
    expect(scrollTo).toHaveBeenCalledWith(0, 0);
  });
});

describe('dialog header', () => {
  it.each<[string, AppDialogProps, string[] | null]>([
    ['close icon by default', {}, ['Close']],
    ['back icon only with onBack', { onBack: () => undefined }, ['Back', 'Close']],
    [
      'both icons off with onBack: an empty header',
      { onBack: () => undefined, noBackIcon: true, noCloseIcon: true },
      [],
    ],
    ['both icons off without onBack: no header', { noBackIcon: true, noCloseIcon: true }, null],
  ])('%s', async (_name, props, icons) => {
    await show(<AppDialog open {...props} />);
    const drawn = header();
    if (icons === null) expect(drawn).toBeNull();
    else
      expect(Array.from(drawn!.querySelectorAll('button')).map((button) => button.getAttribute('aria-label'))).toEqual(
        icons,
      );
  });

  it('the back icon calls onBack and leaves the closing to the owner', async () => {
    const onBack = vi.fn();
    await show(
      <AppDialog open onBack={onBack}>
        conteúdo
      </AppDialog>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Back' }));
    expect(onBack).toHaveBeenCalledTimes(1);
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(screen.getByText('conteúdo')).toBeInTheDocument();
  });
});

describe('dismissing a dialog', () => {
  // Each way out reaches the owner's handler once; the owner's state alone decides what is shown.
  function Owner({ props, onClose, onBack }: { props: AppDialogProps; onClose: () => void; onBack: () => void }) {
    const [open, setOpen] = useState(true);
    return (
      <>
        <span data-owner-open={open} />
        <AppDialog
          {...props}
          open={open}
          onClose={() => {
            onClose();
            setOpen(false);
          }}
          onBack={
            props.onBack
              ? () => {
                  onBack();
                  setOpen(false);
                }
              : undefined
          }
        >
          conteúdo
        </AppDialog>
      </>
    );
  }
  const escape = () => fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
  const closeIcon = () => fireEvent.click(screen.getByRole('button', { name: 'Close' }));

  it.each<[string, AppDialogProps, () => void, 'close' | 'back' | 'none']>([
    ['the close icon', {}, closeIcon, 'close'],
    ['Escape with a close icon', {}, escape, 'close'],
    ['Escape with a back icon', { onBack: () => undefined }, escape, 'back'],
    [
      'Escape with a disabled back icon falls to the close icon',
      { onBack: () => undefined, disabledBackButton: true },
      escape,
      'close',
    ],
    ['Escape with no icon: the buttons are the only way out', { noCloseIcon: true }, escape, 'none'],
    ['Escape on a step under the stepper', { hideHeader: true, noCloseIcon: true }, escape, 'none'],
  ])('%s', async (_name, props, act_, expected) => {
    const onClose = vi.fn();
    const onBack = vi.fn();
    await show(<Owner props={props} onClose={onClose} onBack={onBack} />);
    await screen.findByText('conteúdo');
    // The toolkit starts listening for Escape a frame after the dialog came in.
    await act(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    act_();
    // The toolkit reports a close a turn later.
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(expected === 'close' ? 1 : 0));
    await waitFor(() => expect(onBack).toHaveBeenCalledTimes(expected === 'back' ? 1 : 0));
    const ownerOpen = document.querySelector('[data-owner-open]')!.getAttribute('data-owner-open');
    expect(ownerOpen).toBe(expected === 'none' ? 'true' : 'false');
    if (expected === 'none') expect(screen.getByText('conteúdo')).toBeInTheDocument();
    else await waitFor(() => expect(screen.queryByText('conteúdo')).toBeNull());
  });
});

describe('one dialog after another', () => {
  // A reader's dialogs: the answer that closes one opens the next in the same moment.
  function Readings({ onCloseFirst, onCloseNext }: { onCloseFirst: () => void; onCloseNext: () => void }) {
    const [shown, setShown] = useState<'first' | 'next'>('first');
    return (
      <>
        <ErrorDialog open={shown === 'first'} title="primeiro" onClose={onCloseFirst} />
        <ErrorDialog open={shown === 'next'} title="seguinte" onClose={onCloseNext} />
        <button type="button" onClick={() => setShown('next')}>
          trocar
        </button>
      </>
    );
  }

  it('the one that opens as the other closes stays until its owner closes it', async () => {
    const onCloseFirst = vi.fn();
    const onCloseNext = vi.fn();
    await show(<Readings onCloseFirst={onCloseFirst} onCloseNext={onCloseNext} />);
    await screen.findByText('primeiro');
    await act(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    fireEvent.click(screen.getByText('trocar'));
    await screen.findByText('seguinte');
    // The toolkit reports a close a turn later, after the frames that follow.
    await act(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(screen.getByText('seguinte')).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByText('primeiro')).toBeNull());
    expect(onCloseFirst).not.toHaveBeenCalled();
    expect(onCloseNext).not.toHaveBeenCalled();
  });
});

describe('result dialogs', () => {
  it.each([
    ['no title nor message', {}, 'Ops, um erro ocorreu!', ''],
    [
      'a message key of the error namespace',
      { message: 'fetchSelectionItems' },
      'Ops, um erro ocorreu!',
      'Um erro ocorreu ao buscar os itens de seleção',
    ],
    ['a message that is no key', { message: 'Servidor fora do ar' }, 'Ops, um erro ocorreu!', 'Servidor fora do ar'],
  ])('error dialog with %s', async (_name, props, title, message) => {
    await show(<ErrorDialog open {...props} />);
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent(title);
    expect(screen.getByRole('heading', { level: 1 }).nextElementSibling).toHaveTextContent(message, {
      normalizeWhitespace: true,
    });
  });

  it('success dialog defaults its title and puts the extra content in the heading body', async () => {
    await show(
      <SuccessDialog open message="Kit salvo">
        <span>extra</span>
      </SuccessDialog>,
    );
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('Ação realizada com sucesso!');
    expect(screen.getByRole('heading', { level: 1 }).nextElementSibling).toHaveTextContent('Kit salvoextra');
  });
});

describe('colour helpers', () => {
  it.each([
    ['Ana', 'orange'],
    ['Bruno', 'red'],
    ['Carla', 'blue'],
    ['', undefined],
  ])('colorFromText(%j) is %s', (text, colour) => {
    expect(colorFromText(text)).toBe(colour);
  });

  it('toggleVariant marks the chosen option solid', () => {
    expect([toggleVariant(1, 1), toggleVariant(1, 2)]).toEqual(['solid', 'outline']);
  });
});
