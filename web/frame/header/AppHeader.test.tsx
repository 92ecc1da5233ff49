import { act, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// The folder setting is read once, when the page's script loads.
vi.hoisted(() => localStorage.setItem('quarn_config', JSON.stringify({ thermometerDirectory: 'C:\\logger' })));

import { installBridge, renderPage, signedInAt, setUpPageServer } from '@web/testing';
import { AppHeader } from './AppHeader';
import { initialsOf } from './UserAvatar';

setUpPageServer();

const flush = () => act(() => vi.advanceTimersByTimeAsync(0));
const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
  vi.setSystemTime(new Date(2026, 0, 5, 10, 59, 58));
});
afterEach(() => vi.useRealTimers());

function readings(...replies: (object | string)[]) {
  return vi.fn(() => {
    const reply = replies.shift();
    if (typeof reply === 'string' || reply === undefined) throw reply ?? 'no more readings';
    return reply;
  });
}

describe('header temperature', () => {
  it('reads at mount and every 60 s, keeping the last reading when a read fails', async () => {
    const read = readings({ datetime: '05/01/2026 10:58', temperature: 23.5, humidity: 61.2 }, 'No valid line', {
      datetime: '05/01/2026 11:00',
      temperature: 0,
      humidity: 0,
    });
    installBridge({ get_temperature: read });
    await renderPage(<AppHeader />);
    await flush();
    expect(read).toHaveBeenCalledTimes(1);
    expect(read).toHaveBeenCalledWith({ filePath: 'C:\\logger' });
    expect(screen.getByText('23.5ºC')).toBeInTheDocument();
    expect(screen.getByText('61.2%')).toBeInTheDocument();

    await advance(59_000);
    expect(read).toHaveBeenCalledTimes(1);
    await advance(1_000);
    expect(read).toHaveBeenCalledTimes(2);
    expect(screen.getByText('23.5ºC')).toBeInTheDocument();

    await advance(60_000);
    expect(read).toHaveBeenCalledTimes(3);
    expect(screen.getByText('0ºC')).toBeInTheDocument();
    expect(screen.getByText('0%')).toBeInTheDocument();
  });

  it('shows no reading before the first success, and a whole number without decimals', async () => {
    installBridge({ get_temperature: readings('No data file', { datetime: '', temperature: 23.0, humidity: 40 }) });
    await renderPage(<AppHeader />);
    await flush();
    expect(screen.queryByText(/ºC/)).not.toBeInTheDocument();
    expect(screen.queryByText(/%$/)).not.toBeInTheDocument();
    await advance(60_000);
    expect(screen.getByText('23ºC')).toBeInTheDocument();
  });
});

describe('header clock and user', () => {
  it('ticks: the clock text follows the minute within a second', async () => {
    installBridge();
    await renderPage(<AppHeader />);
    await flush();
    expect(screen.getByText('Segunda-feira - 05/01/2026 - 10:59')).toBeInTheDocument();
    await advance(2_000);
    expect(screen.getByText('Segunda-feira - 05/01/2026 - 11:00')).toBeInTheDocument();
  });

  it('greets the user and shows the location with its department, and initials without a photo', async () => {
    installBridge();
    await renderPage(<AppHeader />);
    await flush();
    expect(screen.getByText('Maria da Silva Souza')).toBeInTheDocument();
    expect(screen.getByText(/^Olá,/)).toBeInTheDocument();
    expect(screen.getByText('Inspeção - CME')).toBeInTheDocument();
    expect(screen.getByText('MS')).toBeInTheDocument();
  });

  it.each([
    ['no current location', null, ' - '],
    ['a location without department', { department: null }, 'Inspeção - '],
  ])('with %s the location line is %j', async (_name, location, line) => {
    installBridge();
    await renderPage(<AppHeader />, {
      authUser: location === null ? signedInAt(null) : signedInAt('INSPECTION', { location }),
    });
    await flush();
    const matches = screen.getAllByText((_, element) => element?.tagName === 'P' && element.textContent === line);
    expect(matches).toHaveLength(1);
  });

  it('draws nothing while signed out', async () => {
    installBridge();
    const { container } = await renderPage(<AppHeader />, { authUser: null });
    await flush();
    expect(container).toBeEmptyDOMElement();
  });

  it.each([
    ['Maria da Silva Souza', 'MS'],
    ['  joana  ', 'J'],
    ['Ana Lima', 'AL'],
    ['', ''],
  ])('initials of %j are %j', (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});
