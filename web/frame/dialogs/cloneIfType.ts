import { cloneElement, isValidElement, type ComponentType, type ReactElement, type ReactNode } from 'react';

/** A copy of the element with the extra properties when it is of the given type; nothing otherwise. */
export function cloneIfType<P extends object>(
  element: ReactNode,
  type: ComponentType<P>,
  extra?: Partial<P>,
): ReactElement<P> | undefined {
  if (!isValidElement(element) || element.type !== type) return undefined;
  return cloneElement(element as ReactElement<P>, extra);
}
