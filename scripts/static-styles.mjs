// Layout patterns (`Box`, `Flex`, `Stack`, … from styled-system/jsx), and the kiosk's components that
// are one styled element with at most a recipe (`Text`, `Heading`, `Badge`, …), whose style props are
// all literals become their plain element with its class names, worked out when the page is built: the
// browser then splits no props, walks no style objects and joins no classes on every render. The
// classes come from the generated style system itself, run here in Node: the functions the component
// would call. Panda still reads the untouched source, so its sheet holds every class; the check below
// fails a build whose sheet lacks one the transform wrote (a drift between the two).
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

/** The shape `panda codegen` writes for a pattern's component; anything else is left to run time. */
const patternSource =
  /export const (\w+) = \/\* @__PURE__ \*\/ forwardRef\(function \1\(props, ref\) \{\s*const \[patternProps, restProps\] = splitProps\(props, (\[[^\]]*\])\)\s*const styleProps = (get\w+Style)\(patternProps\)\s*const mergedProps = \{ ref, \.\.\.styleProps, \.\.\.restProps \}\s*return createElement\(styled\.(\w+), mergedProps\)\s*\}\)\s*$/;
const patternImport = /import \{ (get\w+Style) \} from '\.\.\/patterns\/([\w-]+\.mjs)';/;

/** A kiosk component that is one styled element, with or without a config recipe: `styled('p')`. */
const styledSource = /^export const (\w+) = (?:\/\* @__PURE__ \*\/ )?styled\('(\w+)'(?:, (\w+))?\);$/gm;
const recipesImport = /^import \{([^}]*)\} from 'styled-system\/recipes';$/m;
/** A barrel's re-exports: `export { Box, Flex as Row } from 'styled-system/jsx';` */
const reExports = /^export \{([^}]*)\} from '([^']+)';/gm;

/** Props the factory reads itself, or that change the element: such an element stays a component. */
const factoryProps = new Set(['as', 'asChild', 'unstyled']);
/** An element named by its tag (`as="span"`), which the element then is. */
const htmlTag = /^[a-z][a-z0-9]*$/;
/** Tests made at run time an element's styles may hang on: each doubles the class texts written for it. */
const maxTests = 3;

/** Loads the generated style system of `root` and returns what the transform and its check need. */
export async function loadStyleSystem(root) {
  const dir = join(root, 'styled-system');
  const load = (path) => import(pathToFileURL(join(dir, path)).href);
  const [{ css, cx, cva }, { splitProps, normalizeHTMLProps }, { isCssProperty }, recipes] = await Promise.all([
    load('css/index.mjs'),
    load('helpers.mjs'),
    load('jsx/is-valid-prop.mjs'),
    load('recipes/index.mjs'),
  ]);
  // The patterns by file of styled-system/jsx (no extension), then by export: the element drawn, the
  // props the pattern takes and its style function.
  const files = new Map();
  for (const file of readdirSync(join(dir, 'jsx')).filter((name) => name.endsWith('.mjs'))) {
    const text = readFileSync(join(dir, 'jsx', file), 'utf8');
    const shape = patternSource.exec(text);
    const from = patternImport.exec(text);
    if (!shape || !from || from[1] !== shape[3]) continue;
    const style = (await load(`patterns/${from[2]}`))[shape[3]];
    if (typeof style !== 'function') continue;
    files.set(
      file.replace(/\.mjs$/, ''),
      new Map([[shape[1], { element: shape[4], keys: JSON.parse(shape[2]), style }]]),
    );
  }
  const all = new Map([...files.values()].flatMap((exports) => [...exports]));
  const empty = cva({}).raw({});

  /**
   * The class string the pattern's component gives these style props, or null when it would also pass
   * something else to its element (then the element is left to run time).
   */
  function classesOf(pattern, props) {
    const [patternProps, restProps] = splitProps(props, pattern.keys);
    const merged = { ...pattern.style(patternProps), ...restProps };
    const variantKeys = pattern.recipe?.variantKeys ?? [];
    const [htmlProps, forwarded, variantProps, styleProps] = splitProps(
      merged,
      normalizeHTMLProps.keys,
      (prop) => !variantKeys.includes(prop) && !isCssProperty(prop),
      variantKeys,
      isCssProperty,
    );
    const passed = [...Object.values(htmlProps), ...Object.values(forwarded)];
    if (passed.some((value) => value !== undefined)) return null;
    const { css: cssStyles, ...propStyles } = styleProps;
    if (!pattern.recipe) return css(empty, propStyles, cssStyles);
    const compound = pattern.recipe.__getCompoundVariantCss__?.(variantProps);
    return cx(pattern.recipe(variantProps, false), css(compound, propStyles, cssStyles));
  }

  /** Whether the component reads this prop as a style (a pattern's or recipe's own, or a utility). */
  const isStyleProp = (pattern, name) =>
    pattern.keys.includes(name) ||
    Boolean(pattern.recipe?.variantKeys.includes(name)) ||
    isCssProperty(name) ||
    normalizeHTMLProps.keys.includes(name);

  /** The styled elements a module of the page's defines (`export const Text = styled('p')`). */
  function styledIn(file) {
    const text = readFileSync(file, 'utf8');
    const imported = new Set((recipesImport.exec(text)?.[1] ?? '').split(',').map((name) => name.trim()));
    const exports = new Map();
    for (const [, name, element, recipeName] of text.matchAll(styledSource)) {
      const recipe = recipeName === undefined ? null : imported.has(recipeName) ? recipes[recipeName] : undefined;
      if (recipe === undefined || (recipe && !recipe.__recipe__)) continue;
      exports.set(name, { element, keys: [], style: () => ({}), recipe });
    }
    return exports;
  }

  const recipeNames = new Set(
    Object.values(recipes)
      .map((recipe) => recipe?.__name__)
      .filter(Boolean),
  );
  return { all, files, classesOf, isStyleProp, styledIn, recipeNames, css, cx, recipes };
}

/**
 * Modules that export patterns or styled elements: styled-system/jsx (or one of its files), the
 * kiosk's component modules, and barrels re-exporting them.
 */
function patternModules(root, system, components, barrels) {
  const modules = new Map([[join(root, 'styled-system/jsx'), system.all]]);
  for (const [file, exports] of system.files) modules.set(join(root, 'styled-system/jsx', file), exports);
  for (const file of components) modules.set(moduleOf(root, file, file), system.styledIn(file));
  for (const barrel of barrels) {
    const exports = new Map();
    for (const [, list, source] of readFileSync(barrel, 'utf8').matchAll(reExports)) {
      const from = modules.get(moduleOf(root, source, barrel) ?? '');
      if (!from) continue;
      for (const item of list
        .split(',')
        .map((part) => part.trim())
        .filter(Boolean)) {
        const [local, exported = local] = item.split(/\s+as\s+/);
        const pattern = !local.startsWith('type ') && from.get(local);
        if (pattern) exports.set(exported, pattern);
      }
    }
    modules.set(moduleOf(root, barrel, barrel), exports);
  }
  return modules;
}

const nameOf = (node) => (node.type === 'StringLiteral' ? node.value : node.name);

/** An import's source as a path without extension or `/index`, or null for a package. */
function moduleOf(root, source, importer) {
  let path;
  if (source.startsWith('styled-system/') || source === 'styled-system') path = join(root, source);
  else if (source.startsWith('@web/')) path = join(root, 'web', source.slice('@web/'.length));
  else if (source.startsWith('.') || source.startsWith('/')) path = resolve(dirname(importer), source);
  else return null;
  return path.replace(/\.(m?[jt]sx?)$/, '').replace(/\/index$/, '');
}

/**
 * The value of a literal expression (strings, numbers, booleans, null, objects and arrays of them), or
 * of a constant of the module that holds one (`css={compact.page}`), read through `scope`.
 */
function staticValue(node, scope, seen = new Set()) {
  const fail = { static: false };
  const ok = (value) => ({ static: true, value });
  const of = (inner) => staticValue(inner, scope, seen);
  switch (node.type) {
    case 'StringLiteral':
    case 'NumericLiteral':
    case 'BooleanLiteral':
      return ok(node.value);
    case 'NullLiteral':
      return ok(null);
    case 'Identifier':
      return node.name === 'undefined' && !scope?.getBinding('undefined')
        ? ok(undefined)
        : constantValue(node, scope, seen);
    case 'UnaryExpression':
      return node.operator === '-' && node.argument.type === 'NumericLiteral' ? ok(-node.argument.value) : fail;
    case 'TemplateLiteral':
      return node.expressions.length === 0 ? ok(node.quasis[0].value.cooked) : fail;
    case 'TSAsExpression':
    case 'TSSatisfiesExpression':
      return of(node.expression);
    case 'MemberExpression': {
      const object = of(node.object);
      const key = node.computed
        ? of(node.property)
        : { static: node.property.type === 'Identifier', value: node.property.name };
      if (!object.static || !key.static || typeof object.value !== 'object' || object.value === null) return fail;
      if (typeof key.value !== 'string' && typeof key.value !== 'number') return fail;
      return Object.hasOwn(object.value, key.value) ? ok(object.value[key.value]) : fail;
    }
    case 'ArrayExpression': {
      const value = [];
      for (const element of node.elements) {
        if (element === null) value.push(undefined);
        else {
          const item = of(element);
          if (!item.static) return fail;
          value.push(item.value);
        }
      }
      return ok(value);
    }
    case 'ObjectExpression': {
      const value = {};
      for (const property of node.properties) {
        if (property.type !== 'ObjectProperty') return fail;
        const key = property.key;
        const name = property.computed
          ? of(key)
          : key.type === 'Identifier'
            ? ok(key.name)
            : key.type === 'StringLiteral' || key.type === 'NumericLiteral'
              ? ok(String(key.value))
              : fail;
        if (!name.static || (typeof name.value !== 'string' && typeof name.value !== 'number')) return fail;
        const item = of(property.value);
        if (!item.static) return fail;
        value[name.value] = item.value;
      }
      return ok(value);
    }
    default:
      return fail;
  }
}

/**
 * The value of a `const` declared at the top of the module (not exported) whose value is literal. A
 * text or number is the constant's for good; an object only while each use of it is a value drawn
 * into JSX (`css={compact.page}`, `css={wide ? a : b}`): handed elsewhere, it could be changed after
 * the build read it.
 */
function constantValue(node, scope, seen) {
  const fail = { static: false };
  const binding = scope?.getBinding(node.name);
  if (!binding || binding.kind !== 'const' || seen.has(binding)) return fail;
  const declarator = binding.path;
  if (!declarator.isVariableDeclarator() || !declarator.parentPath.parentPath?.isProgram()) return fail;
  if (!declarator.node.init || declarator.node.id.type !== 'Identifier' || binding.constantViolations.length > 0)
    return fail;
  seen.add(binding);
  const value = staticValue(declarator.node.init, declarator.scope, seen);
  seen.delete(binding);
  if (!value.static || typeof value.value !== 'object' || value.value === null) return value;
  return binding.referencePaths.every(drawnOnly) ? value : fail;
}

/** Whether a use of a constant object is only read into a JSX value, through its properties or a choice. */
function drawnOnly(reference) {
  if (reference.parentPath?.isTSTypeQuery()) return true;
  let path = reference;
  for (;;) {
    const parent = path.parentPath;
    if (!parent) return false;
    if (parent.isMemberExpression({ object: path.node }) && !parent.node.computed) path = parent;
    else if (parent.isConditionalExpression() && parent.node.test !== path.node) path = parent;
    else if (parent.isLogicalExpression() || parent.isTSAsExpression() || parent.isTSSatisfiesExpression())
      path = parent;
    else break;
  }
  const parent = path.parentPath;
  if (parent.isMemberExpression() || parent.isAssignmentExpression()) return false;
  return parent.isJSXExpressionContainer() && parent.parentPath.isJSXAttribute();
}

/** A test that reads values and compares them, and calls nothing: asking it twice gives the same. */
function pureTest(node) {
  switch (node.type) {
    case 'Identifier':
    case 'StringLiteral':
    case 'NumericLiteral':
    case 'BooleanLiteral':
    case 'NullLiteral':
      return true;
    case 'MemberExpression':
    case 'OptionalMemberExpression':
      return (
        pureTest(node.object) && (!node.computed || ['StringLiteral', 'NumericLiteral'].includes(node.property.type))
      );
    case 'UnaryExpression':
      return node.operator === '!' && pureTest(node.argument);
    case 'BinaryExpression':
      return (
        ['===', '!==', '==', '!=', '<', '<=', '>', '>='].includes(node.operator) &&
        pureTest(node.left) &&
        pureTest(node.right)
      );
    case 'LogicalExpression':
      return pureTest(node.left) && pureTest(node.right);
    default:
      return false;
  }
}

/**
 * A style value chosen at run time among known ones (`cursor={tappable ? 'pointer' : undefined}`, a
 * choice inside a choice too): `{ value }` or `{ test, yes, no }` of such; else null.
 */
function choiceOf(node, scope) {
  if (node.type !== 'ConditionalExpression') {
    const value = staticValue(node, scope);
    return value.static ? { value: value.value } : null;
  }
  if (!pureTest(node.test)) return null;
  const [yes, no] = [node.consequent, node.alternate].map((branch) => choiceOf(branch, scope));
  return yes && no ? { test: node.test, yes, no } : null;
}

/** An attribute's value: `<Box hidden>` is true, a string is itself, `{…}` its expression's. */
function attributeValue(attribute, scope) {
  const value = attribute.value;
  if (value === null) return { static: true, value: true };
  if (value.type === 'StringLiteral') return { static: true, value: value.value };
  if (value.type === 'JSXExpressionContainer') return staticValue(value.expression, scope);
  return { static: false };
}

/**
 * The Babel plugin and the build's check, over the style system generated in `root`. `components`
 * is the folder of the kiosk's components; `barrels` are modules that re-export them and the patterns.
 */
export async function staticStyles({
  root,
  components = join(root, 'web/foundation/ui'),
  barrels = [join(root, 'web/foundation/ui/index.ts')],
}) {
  const system = await loadStyleSystem(root);
  const files = readdirSync(components)
    .filter((name) => /\.tsx?$/.test(name) && !/\.test\./.test(name))
    .map((name) => join(components, name));
  const modules = patternModules(root, system, files, barrels);
  // The modules `styled` is imported from: the generated one, and barrels handing it on.
  const factories = new Set([join(root, 'styled-system/jsx'), join(root, 'styled-system/jsx/factory')]);
  for (const barrel of barrels)
    for (const [, list, source] of readFileSync(barrel, 'utf8').matchAll(reExports))
      if (factories.has(moduleOf(root, source, barrel)) && list.split(',').some((item) => item.trim() === 'styled'))
        factories.add(moduleOf(root, barrel, barrel));
  /** Every class a transformed element was given, for the check of the built sheet. */
  const written = new Set();

  function babel({ types: t }) {
    /** The value import a local name is bound to: the name it exports and the module's source; else null. */
    function importOf(path, local) {
      const binding = path.scope.getBinding(local);
      if (!binding || binding.kind !== 'module' || binding.constantViolations.length > 0) return null;
      const spec = binding.path.node;
      const declaration = binding.path.parent;
      if (spec.type !== 'ImportSpecifier' || declaration.importKind === 'type' || spec.importKind === 'type')
        return null;
      return { imported: nameOf(spec.imported), source: declaration.source.value };
    }

    /** The pattern a JSX tag names, followed through its import, or null. */
    function patternOf(path, filename) {
      const name = path.node.name;
      if (name.type === 'JSXMemberExpression') return factoryElementOf(path, name, filename);
      if (name.type !== 'JSXIdentifier') return null;
      const from = importOf(path, name.name);
      const module = from && moduleOf(root, from.source, filename);
      return (module && modules.get(module)?.get(from.imported)) ?? null;
    }

    /** `styled.span`, the factory's element of that tag without a recipe, or null. */
    function factoryElementOf(path, name, filename) {
      if (name.object.type !== 'JSXIdentifier' || !htmlTag.test(name.property.name)) return null;
      const from = importOf(path, name.object.name);
      if (from?.imported !== 'styled' || !factories.has(moduleOf(root, from.source, filename))) return null;
      return { element: name.property.name, keys: [], style: () => ({}), recipe: null };
    }

    /** What a call's callee is, followed through its import: `css`, `cx` or a config recipe; else null. */
    function styleCallOf(path) {
      const callee = path.node.callee;
      if (callee.type !== 'Identifier') return null;
      const from = importOf(path, callee.name);
      if (!from) return null;
      const { imported, source } = from;
      if (source === 'styled-system/css' && (imported === 'css' || imported === 'cx')) return { kind: imported };
      const recipe = source === 'styled-system/recipes' ? system.recipes[imported] : undefined;
      return typeof recipe === 'function' && recipe.__recipe__ === true ? { kind: 'recipe', recipe } : null;
    }

    /** The call's arguments as values, when every one is known here and of the kinds given; else null. */
    function staticArguments(path, accepts) {
      const values = [];
      for (const argument of path.node.arguments) {
        if (argument.type === 'SpreadElement') return null;
        const value = staticValue(argument, path.scope);
        if (!value.static || !accepts(value.value)) return null;
        values.push(value.value);
      }
      return values;
    }

    const absent = (value) => value === undefined || value === null || value === false;
    const isStyleObject = (value) => absent(value) || (typeof value === 'object' && !Array.isArray(value));

    return {
      name: 'static-styles',
      visitor: {
        // `css({...})`, a config recipe's `button({ variant: 'outline' })` and `cx` of what is then
        // text: their classes, worked out here, are the text itself (inner calls go first).
        CallExpression: {
          exit(path) {
            const call = styleCallOf(path);
            if (!call) return;
            let classes;
            if (call.kind === 'cx') {
              const parts = staticArguments(path, (value) => absent(value) || typeof value === 'string');
              if (!parts) return;
              classes = system.cx(...parts);
            } else {
              const args = staticArguments(path, isStyleObject);
              if (!args || (call.kind === 'recipe' && args.length > 1)) return;
              classes = call.kind === 'css' ? system.css(...args) : call.recipe(...args);
              if (typeof classes !== 'string') return;
              for (const name of classes.split(' ').filter(Boolean)) written.add(name);
            }
            path.replaceWith(t.stringLiteral(classes));
          },
        },
        JSXOpeningElement(path, state) {
          const filename = state.filename ?? '';
          const pattern = patternOf(path, filename);
          if (!pattern) return;
          const styles = {};
          const choices = [];
          const tests = [];
          const kept = [];
          let className = null;
          let element = pattern.element;
          for (const attribute of path.node.attributes) {
            if (attribute.type !== 'JSXAttribute') return; // a spread may carry anything
            if (attribute.name.type !== 'JSXIdentifier') {
              kept.push(attribute);
              continue;
            }
            const name = attribute.name.name;
            if (name === 'as' && attribute.value?.type === 'StringLiteral' && htmlTag.test(attribute.value.value)) {
              element = attribute.value.value;
              continue;
            }
            if (factoryProps.has(name)) return;
            if (name === 'className') {
              className = attribute;
              continue;
            }
            if (name === 'key' || name === 'ref' || name === 'children' || !system.isStyleProp(pattern, name)) {
              kept.push(attribute);
              continue;
            }
            const value = attributeValue(attribute, path.scope);
            if (value.static) {
              styles[name] = value.value;
              continue;
            }
            const expression = attribute.value?.type === 'JSXExpressionContainer' ? attribute.value.expression : null;
            const choice = expression && choiceOf(expression, path.scope);
            if (!choice) return;
            // Each test once, however many values it chooses (`p={printing ? …}` `gap={printing ? …}`).
            const number = (node) => {
              if (!('test' in node)) return;
              node.index = tests.findIndex((test) => t.isNodesEquivalent(test, node.test));
              if (node.index < 0) node.index = tests.push(node.test) - 1;
              number(node.yes);
              number(node.no);
            };
            number(choice);
            if (tests.length > maxTests) return;
            choices.push({ name, choice });
          }
          const valueOf = (node, answers) =>
            'test' in node ? valueOf(answers[node.index] ? node.yes : node.no, answers) : node.value;
          const same = (a, b) =>
            typeof a === 'string' || typeof b === 'string'
              ? a === b
              : a.test === b.test && same(a.yes, b.yes) && same(a.no, b.no);
          // The classes of each way the tests can answer, in the order they first show; a test whose
          // answer changes nothing is not asked.
          const classesFor = (answers) => {
            if (answers.length === tests.length) {
              const chosen = Object.fromEntries(choices.map(({ name, choice }) => [name, valueOf(choice, answers)]));
              return system.classesOf(pattern, { ...styles, ...chosen });
            }
            const [yes, no] = [true, false].map((answer) => classesFor([...answers, answer]));
            if (yes === null || no === null) return null;
            if (same(yes, no)) return yes;
            return { test: tests[answers.length], yes, no };
          };
          const computed = classesFor([]);
          if (computed === null) return;
          const texts = [];
          const collect = (node) =>
            typeof node === 'string' ? texts.push(node) : (collect(node.yes), collect(node.no));
          collect(computed);
          for (const name of texts.flatMap((text) => text.split(' ')).filter(Boolean)) written.add(name);

          let given;
          if (className === null) given = { static: true, value: undefined };
          else {
            given = attributeValue(className, path.scope);
            if (!given.static && className.value?.type !== 'JSXExpressionContainer') return;
            if (given.static && typeof given.value !== 'string' && given.value != null) return;
          }
          // A text, or a choice between texts, joined with the class the element was given. A choice
          // that leaves no class gives none at all, as an element known here does.
          const joined = (node, chosen) => {
            if (typeof node !== 'string') {
              return t.conditionalExpression(t.cloneNode(node.test), joined(node.yes, true), joined(node.no, true));
            }
            if (!given.static) {
              return t.callExpression(cxOf(path, state, t), [
                t.stringLiteral(node),
                t.cloneNode(className.value.expression),
              ]);
            }
            const text = system.cx(node, given.value ?? undefined);
            return chosen && !text ? t.identifier('undefined') : t.stringLiteral(text);
          };
          const classValue = joined(computed, false);
          if (!t.isStringLiteral(classValue))
            kept.push(t.jsxAttribute(t.jsxIdentifier('className'), t.jsxExpressionContainer(classValue)));
          else if (classValue.value) kept.push(t.jsxAttribute(t.jsxIdentifier('className'), classValue));
          path.node.attributes = kept;
          path.node.name = t.jsxIdentifier(element);
          const closing = path.parentPath.node.closingElement;
          if (closing) closing.name = t.jsxIdentifier(element);
        },
      },
    };
  }

  /** The file's import of `cx`, added once. */
  function cxOf(path, state, t) {
    if (!state.staticStylesCx) {
      const program = path.findParent((parent) => parent.isProgram());
      const id = program.scope.generateUidIdentifier('cx');
      program.unshiftContainer(
        'body',
        t.importDeclaration([t.importSpecifier(id, t.identifier('cx'))], t.stringLiteral('styled-system/css')),
      );
      state.staticStylesCx = id;
    }
    return t.identifier(state.staticStylesCx.name);
  }

  /** Fails a client build whose style sheets define no rule for a class the transform wrote. */
  const check = {
    name: 'static-styles-check',
    apply: 'build',
    generateBundle(options, bundle) {
      if (this.environment?.config?.build?.ssr || written.size === 0) return;
      const sheets = Object.values(bundle).filter((file) => file.type === 'asset' && file.fileName.endsWith('.css'));
      if (sheets.length === 0) return;
      const defined = new Set(sheets.flatMap((sheet) => classesIn(String(sheet.source))));
      // A recipe's classes come from the theme, written whole: a base, slot or variant it leaves
      // empty (`image`) has no rule of its own, so the recipe itself must be one the sheet knows.
      const known = new Set([...defined].map((name) => recipeOf(name)).filter(Boolean));
      const missing = [...written].filter((name) => !defined.has(name) && !known.has(recipeOf(name) ?? '')).sort();
      if (missing.length > 0) {
        this.error(
          `static styles: the style sheet has no rule for ${missing.length} class(es) written at build time: ${missing.slice(0, 20).join(' ')}`,
        );
      }
    },
  };

  /** The recipe a class of a recipe's names (`image`, `badge--size_sm`, `dialog__content`), or null. */
  const recipeOf = (name) => {
    const recipe = /^([a-z][a-zA-Z0-9-]*?)(?:__[a-zA-Z0-9]+)?(?:--[a-zA-Z0-9]+_[^\s]+)?$/.exec(name)?.[1];
    return recipe && system.recipeNames.has(recipe) ? recipe : null;
  };

  /** The Babel options for @vitejs/plugin-react: the transform on the page's own modules only. */
  const babelOptions = (id) => ({ plugins: /\/node_modules\//.test(id) || !id.startsWith(root) ? [] : [babel] });

  /**
   * Points the generated jsx modules' factory at the kiosk's own (web/foundation/ui/factory.mjs),
   * which draws what the generated one draws and keeps the classes it has worked out.
   */
  const jsxDir = join(root, 'styled-system/jsx') + '/';
  const ownFactory = join(root, 'web/foundation/ui/factory.mjs');
  const factory = {
    name: 'styled-factory',
    enforce: 'pre',
    resolveId(source, importer) {
      if (source !== './factory.mjs' || !importer) return null;
      return importer.split('?')[0].startsWith(jsxDir) ? ownFactory : null;
    },
  };

  return { babel, babelOptions, check, factory, written };
}

/** The class names a style sheet's selectors name, unescaped. */
export function classesIn(sheet) {
  const names = [];
  const selector = /(?<![\w\\])\.((?:[\w-]|[^\x00-\x7f]|\\[0-9a-fA-F]{1,6}[ \t\n]?|\\[^\n0-9a-fA-F])+)/g;
  const stripped = sheet
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/url\([^)]*\)|"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*'/g, '');
  for (const match of stripped.matchAll(selector)) {
    names.push(
      match[1].replace(/\\([0-9a-fA-F]{1,6})[ \t\n]?|\\(.)/g, (_, hex, char) =>
        hex ? String.fromCodePoint(parseInt(hex, 16)) : char,
      ),
    );
  }
  return names;
}
