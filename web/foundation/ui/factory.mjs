// The `styled` factory every styled element and pattern of styled-system/jsx is drawn with, in place
// of the generated one (the build points the generated modules' `./factory.mjs` here). Same props,
// same split, same classes: but the generated factory copies the props through property descriptors,
// asks a memo keyed by JSON for each prop's kind and works out the recipe's and the style props'
// classes on every render. Here a prop's kind is asked once per name, and the classes once per set
// of values: a screen's second drawing joins strings it already has.
import { createElement, forwardRef } from 'react';
import { css, cx, cva } from '../../../styled-system/css/index.mjs';
import { normalizeHTMLProps } from '../../../styled-system/helpers.mjs';
import {
  composeCvaFn,
  composeShouldForwardProps,
  defaultShouldForwardProp,
  getDisplayName,
} from '../../../styled-system/jsx/factory-helper.mjs';
import { isCssProperty } from '../../../styled-system/jsx/is-valid-prop.mjs';

const htmlKeys = new Set(normalizeHTMLProps.keys);
const inKeyOrder = (html) => {
  const ordered = {};
  for (const key of normalizeHTMLProps.keys) if (key in html) ordered[key] = html[key];
  return ordered;
};
const cssProps = new Map();
const isCss = (prop) => {
  let known = cssProps.get(prop);
  if (known === undefined) cssProps.set(prop, (known = isCssProperty(prop)));
  return known;
};

// A prop's part of a cache key, read back one way only: names and texts carry their length, values
// their type (1 and '1', true and 'true' stay apart).
const keyOf = (prop, value) => `${prop.length}:${prop}${valueKey(value)}`;
const valueKey = (value) => {
  switch (typeof value) {
    case 'string':
      return `s${value.length}:${value}`;
    case 'number':
      return `n${value};`;
    case 'boolean':
      return value ? 'T' : 'F';
    case 'undefined':
      return 'u';
    default: {
      if (value === null) return 'l';
      const text = JSON.stringify(value);
      return `o${text.length}:${text}`;
    }
  }
};

// Class strings kept per component: values worked out at run time (a width, a palette) may be many.
const CACHE_LIMIT = 2000;

function styledFn(Dynamic, configOrCva = {}, options = {}) {
  const cvaFn = configOrCva.__cva__ || configOrCva.__recipe__ ? configOrCva : cva(configOrCva);

  const forwardFn = options.shouldForwardProp || defaultShouldForwardProp;
  const shouldForwardProp = (prop) => {
    if (options.forwardProps?.includes(prop)) return true;
    return forwardFn(prop, cvaFn.variantKeys);
  };

  const defaultProps = Object.assign(
    options.dataAttr && configOrCva.__name__ ? { 'data-recipe': configOrCva.__name__ } : {},
    options.defaultProps,
  );

  const __cvaFn__ = composeCvaFn(Dynamic.__cva__, cvaFn);
  const __shouldForwardProps__ = composeShouldForwardProps(Dynamic, shouldForwardProp);
  const __base__ = Dynamic.__base__ || Dynamic;
  const variantKeys = new Set(__cvaFn__.variantKeys);

  // Which of the split's groups a prop name falls in, in the generated split's order.
  const HTML = 0;
  const FORWARDED = 1;
  const VARIANT = 2;
  const STYLE = 3;
  const ELEMENT = 4;
  const kinds = new Map();
  const kindOf = (prop) => {
    let kind = kinds.get(prop);
    if (kind === undefined) {
      kind = htmlKeys.has(prop)
        ? HTML
        : __shouldForwardProps__(prop)
          ? FORWARDED
          : variantKeys.has(prop)
            ? VARIANT
            : isCss(prop)
              ? STYLE
              : ELEMENT;
      kinds.set(prop, kind);
    }
    return kind;
  };

  const classes = new Map();
  const classesFor = (key, unstyled, variantProps, styleProps) => {
    let found = classes.get(key);
    if (found !== undefined) return found;
    const { css: cssStyles, ...propStyles } = styleProps;
    if (unstyled) found = css(propStyles, cssStyles);
    else if (configOrCva.__recipe__) {
      const compoundVariantStyles = __cvaFn__.__getCompoundVariantCss__?.(variantProps);
      found = cx(__cvaFn__(variantProps, false), css(compoundVariantStyles, propStyles, cssStyles));
    } else found = css(__cvaFn__.raw(variantProps), propStyles, cssStyles);
    if (classes.size >= CACHE_LIMIT) classes.clear();
    classes.set(key, found);
    return found;
  };

  const StyledComponent = /* @__PURE__ */ forwardRef(function StyledComponent(props, ref) {
    const { as: Element = __base__, unstyled, children, ...restProps } = props;
    const combinedProps = Object.assign({}, defaultProps, restProps);

    const passed = { ref };
    let html;
    let element;
    const variantProps = {};
    const styleProps = {};
    let key = unstyled ? 'U' : '';
    for (const prop in combinedProps) {
      const value = combinedProps[prop];
      switch (kindOf(prop)) {
        case HTML:
          (html ??= {})[prop] = value;
          break;
        case VARIANT:
          variantProps[prop] = value;
          key += `v${keyOf(prop, value)}`;
          break;
        case STYLE:
          styleProps[prop] = value;
          key += keyOf(prop, value);
          break;
        case ELEMENT:
          (element ??= {})[prop] = value;
          break;
        default:
          passed[prop] = value;
      }
    }
    // In the generated factory's order: forwarded props, the element's own, then the HTML ones.
    if (element) Object.assign(passed, element);
    if (html) Object.assign(passed, normalizeHTMLProps(inKeyOrder(html)));
    passed.className = cx(classesFor(key, unstyled, variantProps, styleProps), combinedProps.className);
    return createElement(Element, passed, children ?? combinedProps.children);
  });

  const name = getDisplayName(__base__);

  StyledComponent.displayName = `styled.${name}`;
  StyledComponent.__cva__ = __cvaFn__;
  StyledComponent.__base__ = __base__;
  StyledComponent.__shouldForwardProps__ = shouldForwardProp;

  return StyledComponent;
}

function createJsxFactory() {
  const cache = new Map();

  return new Proxy(styledFn, {
    apply(_, __, args) {
      return styledFn(...args);
    },
    get(_, el) {
      if (!cache.has(el)) {
        cache.set(el, styledFn(el));
      }
      return cache.get(el);
    },
  });
}

export const styled = /* @__PURE__ */ createJsxFactory();
