// The screens each second-level menu under /home leads to. Its cards are drawn from these paths, and
// the home warms them with the menu itself: a first visit of the screens two presses away then costs
// what a later one does.
export const onwardPaths = {
  '/home/register-select-view': ['/register/kit', '/register/item'],
  '/home/stock-select-view': ['/stock-list/kits', '/stock-list/items'],
  '/home/stock-output-select-view': ['/stock-scheduled-output', '/stock-single-output'],
  '/home/inspection-select-view': ['/inspection-full', '/inspection-light', '/inspection-qrcode', '/inspection-batch'],
  '/home/schedule-select-view': ['/surgery/creation', '/surgery/unit-creation'],
  '/home/schedule-select-view-home': ['/surgery/creation', '/surgery/unit-creation'],
} as const satisfies Record<string, readonly string[]>;

/** The paths themselves, then where each of them leads. */
export function withOnwardPaths(paths: string[]): string[] {
  return [...paths, ...paths.flatMap((path) => (onwardPaths as Record<string, readonly string[]>)[path] ?? [])];
}
