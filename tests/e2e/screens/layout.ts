// Layout checks read from what the browser computed for the screen as it stands: no sideways
// scroll, nothing cut off, no two controls on top of each other, no text running over a control
// or out of the box it is drawn in; and no style class the build left out of the style sheet.
import type { Locator, Page } from '@playwright/test';

export interface LayoutOptions {
  /** Elements that must lie wholly inside the first view, before any scroll of the page or of a region. */
  firstView?: string[];
  /** Elements whose start must show in the first view, over nothing (a list that goes on below). */
  inSight?: string[];
  /** What the screen is for: it must be found, and nothing may scroll or lie between it and the operator. */
  primary?: Primary;
}

export interface Primary {
  /**
   * The screen's own content (its message, list or form): held whole in the first view where it
   * fits, else its start; over nothing at its start and end, so no footer or panel hides it.
   */
  content?: string[];
  /** The buttons that carry the screen's work on: every one shown lies whole in the first view, uncovered. */
  buttons?: string[];
  /** Entries of a list of which the first view must hold more than one whole, uncovered. */
  several?: string[];
  /** Content of which the first view must show the start, uncovered (a list, a picture that goes on below). */
  starts?: string[];
}

/** What runs a function in the page: Playwright's page, or the real window's agent. */
export interface InPage {
  evaluate<R, A>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<R>;
}

/** Waits for the pictures, the fonts and every finite animation or transition to end. */
export async function settle(page: InPage) {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all(
      [...document.images].map((image) =>
        image.complete
          ? undefined
          : new Promise((done) => {
              image.addEventListener('load', done, { once: true });
              image.addEventListener('error', done, { once: true });
            }),
      ),
    );
    const still = () =>
      document
        .getAnimations()
        .some(
          (animation) => animation.playState === 'running' && animation.effect?.getTiming().iterations !== Infinity,
        );
    while (still()) await new Promise((done) => requestAnimationFrame(done));
  }, undefined);
}

/** Every fault the page's computed layout shows; empty when the screen is sound. */
export async function layoutFaults(page: InPage, options: LayoutOptions = {}): Promise<string[]> {
  const layout = await page.evaluate(inPage, options);
  return [...layout, ...(await unextracted(page))];
}

/**
 * The style classes on the screen that no rule of the page's style sheets defines: a style the build
 * could not read (a value known only at run time) gives a class name and no style.
 */
export function unextracted(page: InPage): Promise<string[]> {
  return page.evaluate(classesWithoutRule, undefined);
}

// Runs in the page: self-contained.
function classesWithoutRule(): string[] {
  // Classes of the toolkit's run-time styles and of libraries with style sheets of their own.
  const foreign = /^(css-|chakra-|rbc-|rdp-|slick-|cropper-|hg-|simple-keyboard|recharts-)/;
  // The build's classes name a property and a value (`w_full`, `hover:bg_red.500`) or a recipe's
  // slot and variant (`dialog__content`, `button--size_md`).
  const built = (name: string) => name.includes('_') && !foreign.test(name);

  const defined = new Set<string>();
  const unescape = (escaped: string) =>
    escaped.replace(/\\([0-9a-fA-F]{1,6} ?|[^])/g, (_, code: string) =>
      /^[0-9a-fA-F]{1,6} ?$/.test(code) ? String.fromCodePoint(parseInt(code, 16)) : code,
    );
  const classPattern = /\.((?:\\[0-9a-fA-F]{1,6} ?|\\[^]|[\w-]|[^\x00-\x7f])+)/g;
  const read = (rules: CSSRuleList) => {
    for (const rule of rules) {
      if (rule instanceof CSSStyleRule)
        for (const [, name] of rule.selectorText.matchAll(classPattern)) defined.add(unescape(name));
      // Layers, media and support conditions, and nested rules hold rules of their own.
      if ('cssRules' in rule && (rule as CSSGroupingRule).cssRules) read((rule as CSSGroupingRule).cssRules);
    }
  };
  for (const sheet of document.styleSheets) {
    try {
      read(sheet.cssRules);
    } catch {
      // A sheet of another origin cannot be read; the page ships its own.
    }
  }

  // A recipe's classes (`dialog__content`, `button--size_md`) come from the theme, written whole
  // whatever the build reads; a slot or variant the theme leaves empty has no rule of its own, so
  // the recipe itself must be one the sheet knows.
  const recipeShape = /^([a-z][a-zA-Z0-9-]*?)(?:__[a-zA-Z0-9]+)?(?:--[a-zA-Z0-9]+_[^\s]+)?$/;
  const recipes = new Set<string>();
  for (const name of defined) {
    const [, recipe] = name.match(recipeShape) ?? [];
    if (recipe) recipes.add(recipe);
  }
  const known = (name: string) => {
    if (defined.has(name)) return true;
    const [, recipe] = name.match(recipeShape) ?? [];
    return !!recipe && (name.includes('__') || name.includes('--')) && recipes.has(recipe);
  };

  const missing = new Map<string, Element>();
  for (const element of [document.documentElement, ...document.documentElement.querySelectorAll('*')])
    for (const name of element.classList)
      if (built(name) && !known(name) && !missing.has(name)) missing.set(name, element);
  return [...missing].map(
    ([name, element]) => `the class "${name}" of <${element.tagName.toLowerCase()}> has no rule in the style sheets`,
  );
}

/** Whether the element lies wholly inside the first view and is the one a press at its centre reaches. */
export async function reachable(locator: Locator): Promise<string | undefined> {
  return locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const inView = box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
    if (!inView) return `lies outside the first view (${Math.round(box.top)}..${Math.round(box.bottom)})`;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (!hit || !(hit === element || element.contains(hit) || hit.contains(element)))
      return `is covered by ${hit?.outerHTML.slice(0, 80)}`;
    return undefined;
  });
}

// Runs in the page: self-contained.
function inPage({ firstView = [], inSight = [], primary = {} }: LayoutOptions): string[] {
  const faults: string[] = [];
  const root = document.documentElement;
  const width = root.clientWidth;
  const height = window.innerHeight;
  const slack = 1;

  type Box = { left: number; top: number; right: number; bottom: number };
  const boxOf = (rect: DOMRect | Box): Box => ({
    left: rect.left,
    top: rect.top,
    right: rect.right,
    bottom: rect.bottom,
  });
  const meet = (a: Box, b: Box): Box | undefined => {
    const box = {
      left: Math.max(a.left, b.left),
      top: Math.max(a.top, b.top),
      right: Math.min(a.right, b.right),
      bottom: Math.min(a.bottom, b.bottom),
    };
    return box.right - box.left > slack && box.bottom - box.top > slack ? box : undefined;
  };
  const inside = (inner: Box, outer: Box) =>
    inner.left >= outer.left - slack &&
    inner.right <= outer.right + slack &&
    inner.top >= outer.top - slack &&
    inner.bottom <= outer.bottom + slack;
  const name = (element: Element) => {
    const label =
      element.getAttribute('aria-label') ||
      (element as HTMLInputElement).placeholder ||
      element.textContent?.trim().slice(0, 40) ||
      '';
    const marks = [...element.attributes]
      .filter((attribute) => attribute.name.startsWith('data-') && !attribute.name.startsWith('data-scope'))
      .map((attribute) => attribute.name)
      .slice(0, 2)
      .join(' ');
    return `<${element.tagName.toLowerCase()}${marks ? ` ${marks}` : ''}>${label ? ` "${label}"` : ''}`;
  };

  if (root.scrollWidth > width + slack) faults.push(`the page scrolls sideways: ${root.scrollWidth} px in ${width}`);

  // Not aria-hidden: icons carry it and are drawn all the same.
  const hidden = (element: Element) =>
    !!element.closest('[inert], [hidden]') ||
    !element.checkVisibility({ opacityProperty: true, visibilityProperty: true });

  // The layer an element is drawn in: a fixed panel, a portalled overlay, a panel that stays in sight
  // while the list under it scrolls, or the page itself.
  const layerOf = (element: Element): Element => {
    for (let node: Element | null = element; node && node !== document.body; node = node.parentElement) {
      if (['fixed', 'sticky'].includes(getComputedStyle(node).position)) return node;
      if (node.parentElement === document.body && node.id !== 'root') return node;
    }
    return document.body;
  };

  // What of a box is shown once every clipping ancestor (and, in a fixed layer, the screen) cuts it;
  // `cut` tells whether a part lies beyond an edge that no scroll can bring into view.
  const shown = (element: Element, box: Box): { box?: Box; cut?: string } => {
    let visible: Box | undefined = box;
    let cut: string | undefined;
    // What an outer edge is held against: the element, or the scrolling region that holds it.
    const held = { ...box };
    for (let node = element.parentElement; node && node !== document.body; node = node.parentElement) {
      const style = getComputedStyle(node);
      const clipsX = style.overflowX !== 'visible';
      const clipsY = style.overflowY !== 'visible';
      if (clipsX || clipsY) {
        const edge = boxOf(node.getBoundingClientRect());
        const scrollX = style.overflowX === 'auto' || style.overflowX === 'scroll';
        const scrollY = style.overflowY === 'auto' || style.overflowY === 'scroll';
        const outX = held.left < edge.left - slack || held.right > edge.right + slack;
        const outY = held.top < edge.top - slack || held.bottom > edge.bottom + slack;
        if (!cut && clipsX && !scrollX && outX) cut = `cut at the side of ${name(node)}`;
        if (!cut && clipsY && !scrollY && outY && !/\d/.test(style.getPropertyValue('-webkit-line-clamp')))
          cut = `cut at the top or bottom of ${name(node)}`;
        if (scrollX) [held.left, held.right] = [edge.left, edge.right];
        if (scrollY) [held.top, held.bottom] = [edge.top, edge.bottom];
        const limit = {
          left: clipsX ? edge.left : -Infinity,
          right: clipsX ? edge.right : Infinity,
          top: clipsY ? edge.top : -Infinity,
          bottom: clipsY ? edge.bottom : Infinity,
        };
        visible = visible && meet(visible, limit);
      }
      if (style.position === 'fixed') {
        // A fixed layer does not move with the page: what lies beyond the screen stays out of reach.
        const screen = { left: 0, top: 0, right: width, bottom: height };
        // Wholly off the screen is a panel put away (the closed menu), not a cut.
        if (!meet(held, screen)) return {};
        if (!cut && !inside(held, screen)) cut = 'cut at the edge of the screen';
        visible = visible && meet(visible, screen);
        break;
      }
    }
    if (!cut && (held.left < -slack || held.right > width + slack)) cut = 'cut at the side of the screen';
    return { box: visible, cut };
  };

  // Regions that scroll sideways: the screen must fit without.
  for (const element of document.body.querySelectorAll('*')) {
    const style = getComputedStyle(element);
    if (style.overflowX !== 'auto' && style.overflowX !== 'scroll') continue;
    if (element.scrollWidth > element.clientWidth + slack && !hidden(element))
      faults.push(`${name(element)} scrolls sideways: ${element.scrollWidth} px in ${element.clientWidth}`);
  }

  const controlSelector = [
    'a[href]',
    'button',
    'input:not([type="hidden"])',
    'select',
    'textarea',
    '[role="button"]',
    '[role="menuitem"]',
    '[role="menuitemradio"]',
    '[role="tab"]',
    '[role="checkbox"]',
    '[role="radio"]',
    '[role="combobox"]',
    '[role="switch"]',
    '[role="option"]',
  ].join(', ');
  // An inline element (a link around a picture) is drawn as far as what it holds.
  const drawnBox = (element: Element): Box => {
    const box = boxOf(element.getBoundingClientRect());
    if (getComputedStyle(element).display !== 'inline') return box;
    for (const inner of element.querySelectorAll('*')) {
      const rect = inner.getBoundingClientRect();
      if (rect.width <= slack || rect.height <= slack) continue;
      box.left = Math.min(box.left, rect.left);
      box.top = Math.min(box.top, rect.top);
      box.right = Math.max(box.right, rect.right);
      box.bottom = Math.max(box.bottom, rect.bottom);
    }
    return box;
  };
  const isField = (element: Element) => element.matches('input, textarea, select, [role="combobox"]');

  interface Piece {
    element: Element;
    node: Node;
    box: Box;
    full: Box;
    layer: Element;
    text?: string;
    /** The font size of a text line, in px. */
    size?: number;
  }
  const controls: Piece[] = [];
  for (const element of document.body.querySelectorAll(controlSelector)) {
    // A control inside another (an icon button in a link) is one target.
    if (element.parentElement?.closest(controlSelector)) continue;
    const rect = drawnBox(element);
    if (rect.right - rect.left <= slack || rect.bottom - rect.top <= slack || hidden(element)) continue;
    const { box, cut } = shown(element, rect);
    if (cut) faults.push(`${name(element)} is ${cut}`);
    if (box) controls.push({ element, node: element, box, full: rect, layer: layerOf(element) });
  }

  // Texts (each line box), pictures and icons.
  const content: Piece[] = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent?.trim();
    const parent = node.parentElement;
    if (!text || !parent || parent.closest('script, style, noscript') || hidden(parent)) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    // A glyph box is taller than a tight line: held to the box the line is laid in.
    let block: Element = parent;
    while (block.parentElement && ['inline', 'contents'].includes(getComputedStyle(block).display))
      block = block.parentElement;
    const lines = boxOf(block.getBoundingClientRect());
    for (const rect of range.getClientRects()) {
      if (rect.width <= slack || rect.height <= slack) continue;
      const glyphs = {
        ...boxOf(rect),
        top: Math.max(rect.top, lines.top),
        bottom: Math.min(rect.bottom, lines.bottom),
      };
      if (glyphs.bottom - glyphs.top <= slack) continue;
      const { box, cut } = shown(parent, glyphs);
      if (cut) faults.push(`the text "${text.slice(0, 40)}" is ${cut}`);
      if (box)
        content.push({
          element: parent,
          node,
          box,
          full: glyphs,
          layer: layerOf(parent),
          text,
          size: parseFloat(getComputedStyle(parent).fontSize),
        });
    }
  }
  for (const element of document.body.querySelectorAll('img, svg, [role="img"]')) {
    if (element.parentElement?.closest('svg')) continue;
    const rect = element.getBoundingClientRect();
    if (rect.width <= slack || rect.height <= slack || hidden(element)) continue;
    const { box, cut } = shown(element, boxOf(rect));
    if (cut) faults.push(`${name(element)} is ${cut}`);
    if (box) content.push({ element, node: element, box, full: boxOf(rect), layer: layerOf(element) });
  }

  const related = (a: Node, b: Node) => a === b || a.contains(b) || b.contains(a);

  // Rows a gloved finger picks from a list or a menu, what opens a panel, and a tag's remove button.
  const fingerTargets = [
    '[role="option"]',
    '[role="menuitem"]',
    '[role="menuitemradio"]',
    '[data-scope="popover"][data-part="trigger"]',
    '[data-scope="tag"][data-part="close-trigger"]',
  ].join(', ');
  for (const { element, full } of controls) {
    if (!element.matches(fingerTargets)) continue;
    const [across, down] = [full.right - full.left, full.bottom - full.top];
    if (across < 44 - slack || down < 44 - slack)
      faults.push(`${name(element)} is ${Math.round(across)} × ${Math.round(down)} px, under 44 px for a finger`);
  }

  for (let i = 0; i < controls.length; i++) {
    for (let j = i + 1; j < controls.length; j++) {
      const [a, b] = [controls[i], controls[j]];
      if (a.layer !== b.layer || related(a.element, b.element)) continue;
      if (!meet(a.box, b.box)) continue;
      // A button set into a field (the password's eye) lies wholly inside it.
      if ((isField(a.element) && inside(b.box, a.box)) || (isField(b.element) && inside(a.box, b.box))) continue;
      faults.push(`${name(a.element)} overlaps ${name(b.element)}`);
    }
  }

  const placedOver = (element: Element) => {
    // The button's own row of buttons, or the row it sits in, is placed on the card.
    let node = element.closest(controlSelector)?.parentElement;
    for (let depth = 0; node && depth < 2; depth++, node = node.parentElement)
      if (getComputedStyle(node).position === 'absolute') return true;
    return false;
  };
  const describe = (piece: Piece) => (piece.text ? `the text "${piece.text.slice(0, 40)}"` : name(piece.element));
  // Pictures and texts of one layer do not lie on each other (a face on the logo, a name on a line).
  // Lines of one paragraph (or of a text and the words inside it) are laid by one line height: a
  // height below the font's draws a wrapped line over the one before. A glyph box holds the font's
  // whole ascent and descent, so boxes of a tight but sound setting meet by a little.
  const overdrawn = (a: Piece, b: Piece) => {
    const across = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
    const down = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
    const apart = Math.abs(a.box.top - b.box.top) > slack || Math.abs(a.box.bottom - b.box.bottom) > slack;
    return across > slack && apart && down > 0.3 * Math.min(a.size!, b.size!);
  };
  for (let i = 0; i < content.length; i++) {
    for (let j = i + 1; j < content.length; j++) {
      const [a, b] = [content[i], content[j]];
      if (a.layer !== b.layer) continue;
      if (related(a.element, b.element)) {
        if (a.text && b.text && overdrawn(a, b))
          faults.push(`the lines of "${a.text.slice(0, 40)}" are drawn over each other`);
        continue;
      }
      if (!meet(a.box, b.box)) continue;
      // A picture set as a ground holds what is drawn on it whole (a photo with its status badge).
      if ((!b.text && inside(a.box, b.box)) || (!a.text && inside(b.box, a.box))) continue;
      // The icon of a button placed over a card's picture on purpose (its preview or delete).
      if ((placedOver(a.element) && !b.text) || (placedOver(b.element) && !a.text)) continue;
      faults.push(`${describe(a)} lies on ${describe(b)}`);
    }
  }

  for (const piece of content) {
    const what = piece.text ? `the text "${piece.text.slice(0, 40)}"` : name(piece.element);
    for (const control of controls) {
      if (control.layer !== piece.layer || related(control.element, piece.node)) continue;
      if (!meet(control.box, piece.box)) continue;
      if (isField(control.element) && inside(piece.box, control.box)) continue;
      faults.push(`${what} runs over ${name(control.element)}`);
    }
    if (!piece.text) continue;
    // A text stays within the nearest box drawn around it (a card, a panel, a badge).
    for (let node = piece.element; node && node !== document.body; node = node.parentElement!) {
      if (node.id === 'root') break;
      const style = getComputedStyle(node);
      const drawn =
        !/rgba\(\d+, \d+, \d+, 0\)|transparent/.test(style.backgroundColor) ||
        parseFloat(style.borderLeftWidth) > 0 ||
        parseFloat(style.borderRightWidth) > 0;
      if (!drawn) continue;
      const edge = boxOf(node.getBoundingClientRect());
      if (piece.full.left < edge.left - slack || piece.full.right > edge.right + slack)
        faults.push(`the text "${piece.text.slice(0, 40)}" runs out of ${name(node)}`);
      break;
    }
  }

  // The first view of an element is the window less what every region that clips or scrolls around it hides.
  const firstViewOf = (element: Element): Box => {
    const view = { left: 0, top: 0, right: width, bottom: height };
    for (let node = element.parentElement; node && node !== document.body; node = node.parentElement) {
      const style = getComputedStyle(node);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const edge = node.getBoundingClientRect();
      if (style.overflowX !== 'visible')
        [view.left, view.right] = [Math.max(view.left, edge.left), Math.min(view.right, edge.right)];
      if (style.overflowY !== 'visible')
        [view.top, view.bottom] = [Math.max(view.top, edge.top), Math.min(view.bottom, edge.bottom)];
    }
    return view;
  };
  const span = (box: Box, view: Box) =>
    `${Math.round(box.top)}..${Math.round(box.bottom)} of ${Math.round(view.top)}..${Math.round(view.bottom)}`;

  for (const selector of firstView) {
    const element = document.querySelector(selector);
    if (!element) {
      faults.push(`${selector} is missing`);
      continue;
    }
    const box = boxOf(element.getBoundingClientRect());
    const view = firstViewOf(element);
    if (!inside(box, view)) faults.push(`${name(element)} is not in the first view (${span(box, view)})`);
  }

  // What a press at a point reaches: the element itself, or something it holds.
  const uncovered = (element: Element, x: number, y: number) => {
    const hit = document.elementFromPoint(x, y);
    return !!hit && (hit === element || element.contains(hit) || hit.contains(element));
  };
  const coverAt = (x: number, y: number) => document.elementFromPoint(x, y)?.outerHTML.slice(0, 80) ?? 'nothing';
  const shownMatches = (selector: string) =>
    [...document.querySelectorAll(selector)].filter((element) => {
      const rect = element.getBoundingClientRect();
      return rect.width > slack && rect.height > slack && !hidden(element);
    });

  const wholeWhereItFits = new Set(primary.content ?? []);
  for (const selector of [...(primary.content ?? []), ...(primary.starts ?? [])]) {
    const [element] = shownMatches(selector);
    if (!element) {
      faults.push(`the primary content ${selector} is missing`);
      continue;
    }
    const box = boxOf(element.getBoundingClientRect());
    const view = firstViewOf(element);
    const fits = wholeWhereItFits.has(selector) && box.bottom - box.top <= view.bottom - view.top;
    // Its start shows: all of it, or enough to read (a list or picture that goes on below).
    const started = box.top >= view.top - slack && (box.bottom <= view.bottom + slack || box.top < view.bottom - 48);
    const placed = fits ? inside(box, view) : started;
    if (!placed) {
      faults.push(`the primary content ${name(element)} is not in the first view (${span(box, view)})`);
      continue;
    }
    // Probed a little inside its start and, where it fits, its end: a footer or panel over it hides it.
    const x = (Math.max(box.left, view.left) + Math.min(box.right, view.right)) / 2;
    const reach = Math.min(12, (box.bottom - box.top) / 2);
    const probes = [box.top + reach, ...(fits ? [box.bottom - reach] : [])];
    for (const y of probes)
      if (!uncovered(element, x, y)) faults.push(`the primary content ${name(element)} is covered by ${coverAt(x, y)}`);
  }

  for (const selector of primary.buttons ?? []) {
    const buttons = shownMatches(selector);
    if (!buttons.length) faults.push(`the primary button ${selector} is missing`);
    for (const button of buttons) {
      const box = boxOf(button.getBoundingClientRect());
      const view = firstViewOf(button);
      if (!inside(box, view)) {
        faults.push(`the primary button ${name(button)} is not in the first view (${span(box, view)})`);
        continue;
      }
      const [x, y] = [(box.left + box.right) / 2, (box.top + box.bottom) / 2];
      if (!uncovered(button, x, y)) faults.push(`the primary button ${name(button)} is covered by ${coverAt(x, y)}`);
    }
  }

  for (const selector of inSight) {
    const element = document.querySelector(selector);
    const box = element?.getBoundingClientRect();
    const probe = box && { x: box.left + box.width / 2, y: box.top + Math.min(32, box.height / 2) };
    const hit = probe && probe.y < height ? document.elementFromPoint(probe.x, probe.y) : null;
    if (!element || !hit || !(element === hit || element.contains(hit)))
      faults.push(`${selector} does not show in the first view`);
  }

  for (const selector of primary.several ?? []) {
    const entries = shownMatches(selector).filter((entry) => {
      const box = boxOf(entry.getBoundingClientRect());
      const [x, y] = [(box.left + box.right) / 2, (box.top + box.bottom) / 2];
      return inside(box, firstViewOf(entry)) && uncovered(entry, x, y);
    });
    if (entries.length < 2) faults.push(`the first view holds ${entries.length} of ${selector}, not several`);
  }

  return [...new Set(faults)];
}
