import { createStyleContext, styled } from 'styled-system/jsx';
import { tag } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(tag);

const Cross = () => (
  <styled.svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">
    <path
      fillRule="evenodd"
      clipRule="evenodd"
      d="M18.7071 6.70711C19.0976 6.31658 19.0976 5.68342 18.7071 5.29289C18.3166 4.90237 17.6834 4.90237 17.2929 5.29289L12 10.5858L6.70711 5.29289C6.31658 4.90237 5.68342 4.90237 5.29289 5.29289C4.90237 5.68342 4.90237 6.31658 5.29289 6.70711L10.5858 12L5.29289 17.2929C4.90237 17.6834 4.90237 18.3166 5.29289 18.7071C5.68342 19.0976 6.31658 19.0976 6.70711 18.7071L12 13.4142L17.2929 18.7071C17.6834 19.0976 18.3166 19.0976 18.7071 18.7071C19.0976 18.3166 19.0976 17.6834 18.7071 17.2929L13.4142 12L18.7071 6.70711Z"
    />
  </styled.svg>
);

/** A label with an optional mark at each end and a remove button. */
export const Tag = {
  Root: /* @__PURE__ */ withProvider('div', 'root'),
  Label: /* @__PURE__ */ withContext('span', 'label'),
  StartElement: /* @__PURE__ */ withContext('span', 'startElement'),
  EndElement: /* @__PURE__ */ withContext('span', 'endElement'),
  CloseTrigger: /* @__PURE__ */ withContext('button', 'closeTrigger', {
    defaultProps: { type: 'button', children: <Cross /> },
  }),
};
