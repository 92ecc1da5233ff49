// How every test and benchmark starts Debian's Chromium: headless, quiet, nothing fetched of its own.
export const chromiumPath = '/usr/bin/chromium';

export const baseChromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];
